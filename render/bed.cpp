/*
 * Derives the pillow's and blanket's boxes from the anchor, the ground line and the character's
 * height, then paints them in a y-up space, where a QRectF's top() is its lowest edge. Below an
 * amount of 2/3 a shape is painted afresh at partial opacity; from there on it comes from the
 * store's still picture. Both ways run the same drawing helper, so the look does not jump at the
 * change.
 */
#include "render/bed.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>

#include "render/color.h"

namespace pets::Painter {

namespace {

// Room around a shape's control points for its outline and antialiased edge, points.
constexpr double kEdge = 2;
constexpr double kScallopRise = 7;  // points the scallops' control points lie past the box

// With `cx` and `groundY` 0 and a height of 100, the pillow spans x -67 to 7 and y 0.5 to 30.5.
QRectF pillowRect(const Char& c, double cx, double groundY) {
    const double h = c.heightPt;
    return QRectF(cx - 0.67 * h, groundY + 0.005 * h, 0.74 * h, 0.3 * h);
}

void drawPillow(Canvas& g, const Char& c, const QRectF& outer, double alpha) {
    const double h = c.heightPt;
    QPainterPath shape;
    shape.addRoundedRect(outer, 0.135 * h, 0.135 * h);
    const double inset = 0.06 * h;
    QPainterPath seam;
    // The seam's corner radius is the outer one less the inset (0.135 - 0.06 = 0.075), which keeps
    // it parallel to the edge around the corners.
    seam.addRoundedRect(outer.adjusted(inset, inset, -inset, -inset), 0.075 * h, 0.075 * h);

    g.save();
    g.setAlpha(alpha);
    g.fillPath(shape, rgb(c.pillow));
    g.strokePath(shape, {.color = rgba(0.35, 0.30, 0.35, 0.55), .width = 1.6});
    g.strokePath(seam, {.color = rgba(0.35, 0.30, 0.35, 0.28), .width = 1.1, .dash = {3, 3}});
    g.restore();
}

// The blanket's box: x0, y0 (its bottom) to x1, y1 (the line its scallops rise from).
QRectF blanketBox(const Char& c, double cx, double groundY) {
    const double h = c.heightPt;
    const double x0 = cx - 0.06 * h;
    const double y0 = groundY - 0.005 * h;
    return QRectF(QPointF(x0, y0), QPointF(cx + 0.56 * h, groundY + 0.58 * c.bodyW * h));
}

QPainterPath blanketShape(const QRectF& box) {
    const double x0 = box.left();
    const double x1 = box.right();
    const double y0 = box.top();
    const double y1 = box.bottom();
    const double W = box.width();

    QPainterPath path;
    path.moveTo(x0 + 8, y0);
    path.lineTo(x1 - 6, y0);
    path.quadTo(x1, y0, x1, y0 + 8);
    path.lineTo(x1, y1 - 6);
    path.quadTo(x1, y1, x1 - 8, y1);
    // Five scallops along the top, right to left.
    const double gap = W - 16;
    // The scallops share the width left between 8 points at each end: with x0 = 0 and x1 = 96,
    // `gap` is 80 and they end at x = 72, 56, 40, 24 and 8. They run leftwards only while W
    // exceeds 16.
    double prevX = x1 - 8;
    for (int k = 1; k <= 5; ++k) {
        const double x = x1 - 8 - k * gap / 5;
        // A quadratic curve rises half as far as its control point, so a scallop peaks 3.5 points
        // above y1.
        path.quadTo((prevX + x) / 2, y1 + kScallopRise, x, y1);
        prevX = x;
    }
    path.quadTo(x0, y1, x0, y1 - 8);
    path.lineTo(x0, y0 + 6);
    path.quadTo(x0, y0, x0 + 8, y0);
    path.closeSubpath();
    return path;
}

void drawBlanket(Canvas& g, const Char& c, const QRectF& box, const QPainterPath& path,
                 double alpha) {
    g.save();
    g.setAlpha(alpha);
    g.fillPath(path, rgb(c.blanket));
    g.strokePath(path, {.color = rgba(0.30, 0.30, 0.40, 0.5), .width = 1.5});
    for (double f : {0.35, 0.6}) {
        const double x = box.left() + f * box.width();
        g.strokeLine({x, box.top() + 3}, {x, box.bottom() - 3},
                     {.color = rgba(1, 1, 1, 0.5), .width = 3});
    }
    g.restore();
}

}  // namespace

void pillow(Canvas& g, ArtStore& store, const Char& c, double bed, double cx, double groundY) {
    const double alpha = std::min(1.5 * bed, 1.0);
    const QRectF outer = pillowRect(c, cx, groundY);
    // A change of opacity does not make the store record a still picture again, so a fading pillow
    // must bypass it.
    if (alpha < 1) {
        drawPillow(g, c, outer, alpha);
        return;
    }
    store.still(g, "pillow", outer.adjusted(-kEdge, -kEdge, kEdge, kEdge),
                [&](Canvas& at) { drawPillow(at, c, outer, 1); });
}

void blanket(Canvas& g, ArtStore& store, const Char& c, double amount, double cx, double groundY) {
    const double strength = std::min(1.5 * amount, 1.0);
    const QRectF box = blanketBox(c, cx, groundY);
    if (strength < 1) {
        drawBlanket(g, c, box, blanketShape(box), 0.97 * strength);
        return;
    }
    // The shape lies within its control points' box: the box and the scallops' rise.
    store.still(g, "blanket", box.adjusted(-kEdge, -kEdge, kEdge, kScallopRise + kEdge),
                [&](Canvas& at) { drawBlanket(at, c, box, blanketShape(box), 0.97); });
}

}  // namespace pets::Painter
