/*
 * Draws the two keys and the two paws of the typing scene from the pet's typing amount and press
 * depths. Both functions take their spots from store.pawX and their movement from the helpers in
 * render/placement.h, so a key and the paw over it answer to the same press. The typing amount is
 * the opacity of both and also brings the keyboard up into place. The alpha is set between save
 * and restore, which keeps it from the layers painted later.
 */
#include "render/keyboard.h"
#include "render/placement.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "pet/pet.h"
#include "render/color.h"

namespace pets::Painter {

namespace {

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// A key as wide as the foot above it (at least 0.17 h), never touching its neighbour.
double keyWidth(ArtStore& store, const Char& c, int i) {
    const double h = c.heightPt;
    const double kw0 = 0.17 * h;
    const QImage* front = c.frontLegs.size() >= 2 ? store.art(c.front) : nullptr;
    if (!front) return kw0;
    // The foot box is in sprite pixels, and h over the front artwork's height turns it into
    // points: a 60 pixel foot on a 400 pixel artwork drawn 200 points tall gives 30 + 8 = 38,
    // above the minimum of 34.
    const double foot = store.footBox(c.frontLegs[static_cast<std::size_t>(i)]).w;
    const double kw = std::max(kw0, foot * h / front->height() + 8);
    // The limit comes last, so it wins over the minimum width: paws 36 points apart leave a key of
    // 32.
    return std::min(kw, std::abs(store.pawX(c, 1) - store.pawX(c, 0)) - 4);
}

}  // namespace

void keyboard(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, double cx,
              double groundY) {
    const double A = pet.typingA;
    const double kb = kbH(c);
    const double baseY = groundY - 2 - keyboardSink(A);
    g.save();
    g.setAlpha(A);
    for (int i = 0; i < 2; ++i) {
        const double p = pet.pawPress[static_cast<std::size_t>(i)];
        const double kw = keyWidth(store, c, i);
        const double x0 = cx + store.pawX(c, i) - kw / 2;
        // A press lowers only the top while the slab stays: at h = 200 the top is 20 points above
        // baseY at rest and 17 fully pressed.
        const double top = baseY + kb - keyTravel(p);
        g.fillPath(roundedRect(QRectF(x0 - 3, baseY, kw + 6, 0.55 * kb), 5),
                   rgba(0.16, 0.17, 0.22));
        const QPainterPath body = roundedRect(QRectF(x0, baseY + 2, kw, top - baseY - 2), 5);
        g.fillPath(body, rgba(0.72, 0.74, 0.80));
        g.fillPath(roundedRect(QRectF(x0 + 2, top - 0.42 * kb, kw - 4, 0.42 * kb), 4),
                   p > 0.3 ? rgb(c.heart) : rgba(0.95, 0.96, 0.98));
        g.strokePath(body, {.color = rgba(0.30, 0.31, 0.38, 0.9), .width = 1.2});
    }
    g.restore();
}

void paws(Canvas& g, ArtStore& store, const Char& c, const Pet& pet, const Motion& m, double cx,
          double groundY) {
    const double h = c.heightPt;
    const double A = pet.typingA;
    const QColor fur = store.pawColor(c);
    const QColor line = rgb(c.line);
    g.save();
    g.setAlpha(A);
    for (int i = 0; i < 2; ++i) {
        const double p = pet.pawPress[static_cast<std::size_t>(i)];
        const double x = cx + m.dx + store.pawX(c, i);
        const double y = groundY + 0.1 * h + pawRaise(pet, p);
        const QRectF pad(x - 0.06 * h, y, 0.12 * h, 0.06 * h);
        g.fillEllipse(pad, fur);
        g.strokeEllipse(pad, {.color = line, .width = 1.5});
        for (double toe : {x - 0.02 * h, x + 0.02 * h}) {
            g.strokeLine({toe, y + 1.5}, {toe, y + 0.022 * h},
                         {.color = line, .width = 1.1, .roundCap = true});
        }
    }
    g.restore();
}

}  // namespace pets::Painter
