#include "render/eyes.h"
#include "render/placement.h"

#include <QPainterPath>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "pet/math.h"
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

// The area a pupil is moved within: the eye less a margin.
QPainterPath inside(const EyeShape& e, EyeScale k) {
    const double d = std::max(6 * k.s, 2.0);
    return ellipse(e.cx, e.cy, e.rx - d, e.ry - d);
}

// Covers the painted pupil and pastes it again displaced by the gaze; the caller clips to
// the eye's inside.
void movePupil(Canvas& g, const QImage& front, const Char& c, const PupilCfg& eye, const Pet& pet,
               EyeScale k) {
    const double m = std::max(5 * k.s, 3.5);
    const QPainterPath covered = ellipse(eye.px, eye.py, eye.prx + m, eye.pry + m);
    const QRectF cover(eye.px - eye.prx - m - 1, eye.py - eye.pry - m - 1, 2 * eye.prx + 2 * m + 2,
                       2 * eye.pry + 2 * m + 2);
    if (eye.fillColor) {
        g.fillPath(covered, rgb(*eye.fillColor));
    } else {
        // The patch stretched over the cover.
        const Rect& f = eye.fill ? *eye.fill : c.eyeFill;
        if (f.w > 0 && f.h > 0) {
            QTransform patch;
            patch.translate(cover.x(), cover.y());
            patch.scale(cover.width() / f.w, cover.height() / f.h);
            patch.translate(-f.x, -f.y);
            g.fillPathWithImage(covered, front, patch);
        }
    }

    const Vec2 gaze = gazeOffset(pet);
    const double gx = gaze.x;
    const double gy = -gaze.y;
    const double r = std::max(1.5 * k.s, 1.0);
    g.fillPathWithImage(ellipse(eye.px + gx, eye.py + gy, eye.prx + r, eye.pry + r), front,
                        QTransform::fromTranslate(gx, gy));
}

// The lid's edge through height y: an arc across the eye, its ends raised and its middle
// lowered by the amount closed a.
struct LidEdge {
    double x0, x1;   // the ends' x
    double end;      // the ends' y
    double control;  // the arc's control point's y, halfway between the ends

    LidEdge(const EyeShape& e, EyeScale k, double y, double a)
        : x0(e.cx - 0.82 * e.rx),
          x1(e.cx + 0.82 * e.rx),
          end(y - 6 * k.sc * a),
          control(y + 16 * k.sc * a) {}

    QPainterPath path() const {
        QPainterPath arc;
        arc.moveTo(x0, end);
        arc.quadTo((x0 + x1) / 2, control, x1, end);
        return arc;
    }
    // The arc's y at x, level beyond its ends.
    double at(double x) const {
        const double t = clamp((x - x0) / (x1 - x0), 0, 1);
        return end + 2 * t * (1 - t) * (control - end);
    }
};

// The width of the lid's outline.
double width(EyeScale k, bool happy) {
    return happy ? std::max(11 * k.s, 3.5) : std::max(9 * k.s, 3.0);
}

// What closes the eye from below: the eye's lower outline (grown by `grow`) drawn up
// towards the lid's edge by `q` (0: the outline itself, 1: `over` above the edge).
QPainterPath lowerLid(const EyeShape& e, const LidEdge& edge, double q, double grow, double over) {
    const double rx = e.rx + grow;
    const double ry = e.ry + grow;
    constexpr int kSteps = 24;
    QPainterPath below;
    for (int i = 0; i <= kSteps; ++i) {
        const double u = 2.0 * i / kSteps - 1;
        const double x = e.cx + u * rx;
        const double outline = e.cy + ry * std::sqrt(std::max(1 - u * u, 0.0));
        const double lid = edge.at(x);
        const double top = lid + std::max(outline - lid, 0.0) * (1 - q) - q * over;
        if (i == 0) {
            below.moveTo(x, top);
        } else {
            below.lineTo(x, top);
        }
    }
    below.lineTo(e.cx + rx, e.cy + ry + over);
    below.lineTo(e.cx - rx, e.cy + ry + over);
    below.closeSubpath();
    return below;
}

// Paints the skin patch stretched over the eye (grown by 8 scaled pixels) where the eye
// grown by `grow` meets `where`.
void skinOver(Canvas& g, const QImage& front, const Char& c, const EyeShape& e, EyeScale k,
              double grow, const QPainterPath& where) {
    const double p8 = std::max(8 * k.s, 4.0);
    g.save();
    g.clipPath(ellipse(e.cx, e.cy, e.rx + grow, e.ry + grow));
    g.clipPath(where);
    ArtStore::blit(
        g, front, QRectF(c.skin.x, c.skin.y, c.skin.w, c.skin.h),
        QRectF(e.cx - e.rx - p8, e.cy - e.ry - p8, 2 * e.rx + 2 * p8, 2 * e.ry + 2 * p8));
    g.restore();
}

// The lid closed to amount a: skin above the lid edge, then the edge's outline (an arch for
// a happy eye). The edge comes down to rest at 0.55 ry below the centre; from a = 0.5 until
// it rests there, the eye below it is closed from the bottom up, so a closed eye is the
// outline alone.
void lid(Canvas& g, const QImage& front, const Char& c, const EyeShape& e, EyeScale k, double a,
         bool happy) {
    const double w = std::max(4 * k.s, 3.0);
    const double edge = std::max(6 * k.s, 3.0);
    const double top = e.cy - e.ry - edge;
    const double travel = 2 * e.ry + 2 * edge;
    const double lidY = top + a * travel;
    QPainterPath above;
    above.addRect(QRectF(e.cx - e.rx - 2 * w, top - w, 2 * e.rx + 4 * w, lidY - top + w));
    skinOver(g, front, c, e, k, w, above);

    QPainterPath line;
    if (happy) {
        line.moveTo(e.cx - 0.7 * e.rx, e.cy + 16 * k.sc);
        line.quadTo(e.cx, e.cy - 56 * k.sc, e.cx + 0.7 * e.rx, e.cy + 16 * k.sc);
    } else {
        const double rest = e.cy + 0.55 * e.ry;
        const LidEdge arc(e, k, std::min(rest, lidY), a);
        const double restsAt = (rest - top) / travel;
        const double q = clamp((a - 0.5) / std::max(restsAt - 0.5, 0.01), 0, 1);
        if (q > 0) skinOver(g, front, c, e, k, w, lowerLid(e, arc, q, w + 1, width(k, happy)));
        line = arc.path();
    }
    g.strokePath(line, {.color = rgb(c.line), .width = width(k, happy), .roundCap = true});
}

}  // namespace

void eyes(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, const Motion& m) {
    const QImage* front = store.art(c.front);
    if (!front) return;
    const auto scale = [](const PupilCfg& eye) {
        const double sc = eye.eye.ry / 116;
        return EyeScale{sc, std::max(sc, 0.2)};
    };
    if (m.blush > 0.01) {
        for (const PupilCfg& eye : c.eyes)
            blush(g, eye.eye, m.blush);
    }
    // The pupils move only in open eyes, where no lid is drawn; the eyes lie apart, so their
    // pupils share one clip (a clip costs about as much as all the rest of the pupils).
    const bool look = std::abs(pet.gazeX) > 0.02 || std::abs(pet.gazeY) > 0.02;
    if (look && !m.happy && m.lid < 0.03 && !c.eyes.empty()) {
        QPainterPath insides;
        for (const PupilCfg& eye : c.eyes)
            insides.addPath(inside(eye.eye, scale(eye)));
        g.save();
        g.clipPath(insides);
        for (const PupilCfg& eye : c.eyes)
            movePupil(g, *front, c, eye, pet, scale(eye));
        g.restore();
    }
    const double a = m.happy ? 1 : m.lid;
    if (a > 0.03) {
        for (const PupilCfg& eye : c.eyes)
            lid(g, *front, c, eye.eye, scale(eye), a, m.happy);
    }
}

}  // namespace pets::Painter
