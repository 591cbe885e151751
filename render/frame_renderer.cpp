#include "render/frame_renderer.h"

#include <QPainter>
#include <cmath>

#include "pet/pet.h"
#include "render/canvas.h"
#include "render/painter.h"

namespace pets {

namespace {

int devicePixels(double points, double ratio) {
    // The small allowance absorbs floating-point error before rounding up: 100 points at ratio 1.1
    // multiply to 110.00000000000001, which would otherwise give 111.
    return static_cast<int>(std::ceil(points * ratio - 1e-6));
}

}  // namespace

void renderFrame(QImage& image, const Pet& pet, ArtStore& store, double devicePixelRatio) {
    const QSize size(devicePixels(kWinW * pet.size, devicePixelRatio),
                     devicePixels(kWinH * pet.size, devicePixelRatio));
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image.devicePixelRatio() != devicePixelRatio) image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The pet's own points: the artwork and caches follow the device transform, so a larger
    // pet is drawn from the artwork at the resolution it needs.
    painter.scale(pet.size, pet.size);
    Canvas g(painter, kWinH);
    Painter::draw(g, pet, store);
}

}  // namespace pets
