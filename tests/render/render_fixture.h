#pragma once
// Helpers of the render tests: artwork written into a temporary resource directory, frames
// painted into a 340 × 380 image at ratio 1, and reads of those frames in view points
// (origin at the bottom-left, y up).

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fakes/fake_random.h"
#include "pet/pet.h"
#include "pet/window_geometry.h"
#include "render/art_store.h"
#include "render/canvas.h"
#include "render/painter.h"
#include "render/sprite.h"
#include "tests/unit/test_chars.h"

namespace pets::testing {

// A resource directory whose art/ the test fills.
class ArtDir {
  public:
    ArtDir() { QDir(dir_.path()).mkpath(QStringLiteral("art")); }
    std::string path() const { return dir_.path().toStdString(); }
    void put(const std::string& name, const QImage& image) const {
        image.save(dir_.path() + "/art/" + QString::fromStdString(name) + ".png");
    }

  private:
    QTemporaryDir dir_;
};

inline QImage solid(int w, int h, QColor color) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(color);
    return img;
}

// An image of four coloured quarters: top-left, top-right, bottom-left, bottom-right.
inline QImage quarters(int w, int h, QColor tl, QColor tr, QColor bl, QColor br) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool left = x < w / 2;
            const bool top = y < h / 2;
            img.setPixelColor(x, y, top ? (left ? tl : tr) : (left ? bl : br));
        }
    }
    return img;
}

inline void paintRect(QImage& img, const QRect& r, QColor color) {
    QPainter p(&img);
    p.fillRect(r, color);
}

inline Pet makePet(Char c = plainChar()) {
    return Pet(std::move(c), std::make_shared<FakeRandom>());
}

// A frame painted by `paint` on a fresh y-up canvas, at `ratio` device pixels a point.
inline QImage paintFrame(const std::function<void(Canvas&)>& paint, double ratio = 1) {
    QImage img(static_cast<int>(kWinW * ratio), static_cast<int>(kWinH * ratio),
               QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter painter(&img);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(ratio, ratio);
    Canvas g(painter, kWinH);
    paint(g);
    return img;
}

// The frame's layers for motion `m`, the pet placed as the pet view places it.
inline QImage composeFrame(const Pet& pet, const Motion& m, ArtStore& store) {
    return paintFrame([&](Canvas& g) { Painter::compose(g, pet, m, store, kPetCx, kGroundY); });
}

// The colour of the pixel containing view point (x, y), not premultiplied.
inline QColor colorAt(const QImage& img, double x, double y) {
    return img.pixelColor(static_cast<int>(std::floor(x)),
                          kWinH - 1 - static_cast<int>(std::floor(y)));
}

inline int alphaAt(const QImage& img, double x, double y) {
    return colorAt(img, x, y).alpha();
}

// Whether two colours are alike within `tol` per component (alpha included).
inline bool near(QColor a, QColor b, int tol = 10) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol && std::abs(a.alpha() - b.alpha()) <= tol;
}

// The bounds, in view points, of the pixels with at least `minAlpha`; empty when none. The
// rectangle's y is its lowest edge (y grows upwards); the renderer's own inkBounds() answers
// in device pixels, y down.
inline QRectF inkBoxInPoints(const QImage& img, int minAlpha = 1) {
    int left = img.width(), right = -1, top = img.height(), bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) < minAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    return QRectF(left, img.height() - 1 - bottom, right - left + 1, bottom - top + 1);
}

// `img` with everything outside the view rectangle `keep` made transparent.
inline QImage only(const QImage& img, const QRectF& keep) {
    QImage out(img.size(), img.format());
    out.fill(Qt::transparent);
    QPainter p(&out);
    const QRectF device(keep.x(), img.height() - keep.y() - keep.height(), keep.width(),
                        keep.height());
    p.drawImage(device, img, device);
    return out;
}

inline bool blank(const QImage& img) {
    return inkBoxInPoints(img).isEmpty();
}

inline QImage difference(const QImage& a, const QImage& b) {
    QImage d(a.size(), QImage::Format_ARGB32_Premultiplied);
    d.fill(Qt::transparent);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) d.setPixel(x, y, 0xff000000u);
        }
    }
    return d;
}

// The first pixel where two frames differ by more than `tol` in a channel (premultiplied,
// alpha included).
inline std::optional<QPoint> firstDifference(const QImage& a, const QImage& b, int tol) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tol || std::abs(qGreen(p) - qGreen(q)) > tol ||
                std::abs(qBlue(p) - qBlue(q)) > tol || std::abs(qAlpha(p) - qAlpha(q)) > tol)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

// The view point of pixel (x, y) of a 100 × 100 pixel front drawn 100 points tall at rest.
inline QPointF spritePoint(double x, double y) {
    return {kPetCx - 50 + x, kGroundY + 100 - y};
}

inline QColor spriteColor(const QImage& frame, double x, double y) {
    const QPointF p = spritePoint(x, y);
    return colorAt(frame, p.x(), p.y());
}

// The front of `c` drawn alone from `front`, with motion `m`, for `pet` (a fresh one of `c`
// when null), at `ratio` device pixels a point.
inline QImage frontBody(const Char& c, const QImage& front, const Motion& m,
                        const Pet* pet = nullptr, double ratio = 1) {
    ArtDir dir;
    dir.put(c.front, front);
    ArtStore store(dir.path());
    const Pet rest = makePet(c);
    const Pet& p = pet ? *pet : rest;
    return paintFrame(
        [&](Canvas& g) {
            Painter::sprite(g, store, {c.front, true, 1, false, 1}, c, m, p, kPetCx, kGroundY);
        },
        ratio);
}

// A motion record with no shadow, so that a frame holds only the layers under test.
inline Motion noShadow() {
    Motion m;
    m.shadow = 0;
    return m;
}

}  // namespace pets::testing
