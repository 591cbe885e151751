/*
 * Prepares a transparent image of the window's size in device pixels, then has the painter draw
 * the pet into it in points.
 */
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
    const QSize size(devicePixels(kWinW, devicePixelRatio), devicePixels(kWinH, devicePixelRatio));
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
    if (image.devicePixelRatio() != devicePixelRatio) image.setDevicePixelRatio(devicePixelRatio);
    // A reused image still holds the last frame, which would show through wherever the new one is
    // transparent.
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Canvas g(painter, kWinH);
    Painter::draw(g, pet, store);
}

}  // namespace pets
