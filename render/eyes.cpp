#include "render/eyes.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "pet/pet.h"
#include "render/color.h"

namespace pets::Painter {

namespace {

// One eye's sizes: sc relative to a reference eye of radius 116, s the same at least 0.2.
struct EyeScale {
    double sc;
    double s;
};

QPainterPath ellipse(double cx, double cy, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

void blush(Canvas& g, const EyeShape& e, double amount) {
    g.save();
    g.fillEllipse(QRectF(e.cx - 0.95 * e.rx, e.cy + 0.95 * e.ry, 1.9 * e.rx, 0.95 * e.ry),
                  rgba(1.0, 0.45, 0.55, 0.38 * amount));
    g.restore();
}

// Covers the painted pupil and pastes it again displaced by the gaze.
void movePupil(Canvas& g, const QImage& front, const Char& c, const PupilCfg& eye, const Pet& pet,
               EyeScale k) {
    const EyeShape& e = eye.eye;
    const double d = std::max(6 * k.s, 2.0);
    g.save();
    g.clipPath(ellipse(e.cx, e.cy, e.rx - d, e.ry - d));

    const double m = std::max(5 * k.s, 3.5);
    g.save();
    g.clipPath(ellipse(eye.px, eye.py, eye.prx + m, eye.pry + m));
    const QRectF cover(eye.px - eye.prx - m - 1, eye.py - eye.pry - m - 1, 2 * eye.prx + 2 * m + 2,
                       2 * eye.pry + 2 * m + 2);
    if (eye.fillColor) {
        g.fillRect(cover, rgb(*eye.fillColor));
    } else {
        const Rect& f = eye.fill ? *eye.fill : c.eyeFill;
        ArtStore::blit(g, front, QRectF(f.x, f.y, f.w, f.h), cover);
    }
    g.restore();

    const double gx = pet.gazeX * c.gazeMX;
    const double gy = -pet.gazeY * c.gazeMY;
    const double q = std::max(3 * k.s, 2.0);
    const double r = std::max(1.5 * k.s, 1.0);
    g.save();
    g.clipPath(ellipse(eye.px + gx, eye.py + gy, eye.prx + r, eye.pry + r));
    const QRectF pupil(eye.px - eye.prx - q, eye.py - eye.pry - q, 2 * eye.prx + 2 * q,
                       2 * eye.pry + 2 * q);
    ArtStore::blit(g, front, pupil, pupil.translated(gx, gy));
    g.restore();
    g.restore();
}

// The lid closed to amount a: skin above the lid edge, then the edge's outline (an arch for
// a happy eye).
void lid(Canvas& g, const QImage& front, const Char& c, const EyeShape& e, EyeScale k, double a,
         bool happy) {
    const double p8 = std::max(8 * k.s, 4.0);
    const QRectF r8(e.cx - e.rx - p8, e.cy - e.ry - p8, 2 * e.rx + 2 * p8, 2 * e.ry + 2 * p8);
    const double w = std::max(4 * k.s, 3.0);
    const double edge = std::max(6 * k.s, 3.0);
    const double lidY = e.cy - e.ry - edge + a * (2 * e.ry + 2 * edge);
    g.save();
    g.clipPath(ellipse(e.cx, e.cy, e.rx + w, e.ry + w));
    g.clipRect(QRectF(r8.x(), r8.y(), r8.width(), lidY - r8.y()));
    ArtStore::blit(g, front, QRectF(c.skin.x, c.skin.y, c.skin.w, c.skin.h), r8);
    g.restore();

    QPainterPath line;
    double width;
    if (happy) {
        width = std::max(11 * k.s, 3.5);
        line.moveTo(e.cx - 0.7 * e.rx, e.cy + 16 * k.sc);
        line.quadTo(e.cx, e.cy - 56 * k.sc, e.cx + 0.7 * e.rx, e.cy + 16 * k.sc);
    } else {
        width = std::max(9 * k.s, 3.0);
        const double yL = std::min(e.cy + 0.55 * e.ry, lidY);
        const double lift = 6 * k.sc * a;
        line.moveTo(e.cx - 0.82 * e.rx, yL - lift);
        line.quadTo(e.cx, yL + 16 * k.sc * a, e.cx + 0.82 * e.rx, yL - lift);
    }
    g.strokePath(line, {.color = rgb(c.line), .width = width, .roundCap = true});
}

}  // namespace

void eyes(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, const Motion& m) {
    const QImage* front = store.art(c.front);
    if (!front) return;
    const bool look = std::abs(pet.gazeX) > 0.02 || std::abs(pet.gazeY) > 0.02;
    for (const PupilCfg& eye : c.eyes) {
        const double sc = eye.eye.ry / 116;
        const EyeScale k{sc, std::max(sc, 0.2)};
        if (m.blush > 0.01) blush(g, eye.eye, m.blush);
        const double a = m.happy ? 1 : m.lid;
        if (look && !m.happy && m.lid < 0.03) movePupil(g, *front, c, eye, pet, k);
        if (a > 0.03) lid(g, *front, c, eye.eye, k, a, m.happy);
    }
}

}  // namespace pets::Painter
