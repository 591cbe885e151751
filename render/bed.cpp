#include "render/bed.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>

#include "render/color.h"

namespace pets::Painter {

void pillow(Canvas& g, const Char& c, double bed, double cx, double groundY) {
    const double h = c.heightPt;
    const QRectF outer(cx - 0.67 * h, groundY + 0.005 * h, 0.74 * h, 0.3 * h);
    QPainterPath shape;
    shape.addRoundedRect(outer, 0.135 * h, 0.135 * h);
    const double inset = 0.06 * h;
    QPainterPath seam;
    seam.addRoundedRect(outer.adjusted(inset, inset, -inset, -inset), 0.075 * h, 0.075 * h);

    g.save();
    g.setAlpha(std::min(1.5 * bed, 1.0));
    g.fillPath(shape, rgb(c.pillow));
    g.strokePath(shape, {.color = rgba(0.35, 0.30, 0.35, 0.55), .width = 1.6});
    g.strokePath(seam, {.color = rgba(0.35, 0.30, 0.35, 0.28), .width = 1.1, .dash = {3, 3}});
    g.restore();
}

void blanket(Canvas& g, const Char& c, double amount, double cx, double groundY) {
    const double h = c.heightPt;
    const double x0 = cx - 0.06 * h;
    const double x1 = cx + 0.56 * h;
    const double y0 = groundY - 0.005 * h;
    const double y1 = groundY + 0.58 * c.bodyW * h;
    const double W = x1 - x0;

    QPainterPath path;
    path.moveTo(x0 + 8, y0);
    path.lineTo(x1 - 6, y0);
    path.quadTo(x1, y0, x1, y0 + 8);
    path.lineTo(x1, y1 - 6);
    path.quadTo(x1, y1, x1 - 8, y1);
    // Five scallops along the top, right to left.
    const double gap = W - 16;
    double prevX = x1 - 8;
    for (int k = 1; k <= 5; ++k) {
        const double x = x1 - 8 - k * gap / 5;
        path.quadTo((prevX + x) / 2, y1 + 7, x, y1);
        prevX = x;
    }
    path.quadTo(x0, y1, x0, y1 - 8);
    path.lineTo(x0, y0 + 6);
    path.quadTo(x0, y0, x0 + 8, y0);
    path.closeSubpath();

    g.save();
    g.setAlpha(0.97 * std::min(1.5 * amount, 1.0));
    g.fillPath(path, rgb(c.blanket));
    g.strokePath(path, {.color = rgba(0.30, 0.30, 0.40, 0.5), .width = 1.5});
    for (double f : {0.35, 0.6}) {
        const double x = x0 + f * W;
        g.strokeLine({x, y0 + 3}, {x, y1 - 3}, {.color = rgba(1, 1, 1, 0.5), .width = 3});
    }
    g.restore();
}

}  // namespace pets::Painter
