/*
 * Paints the effects that go with a pose: headphones, electric arcs between the character's tips,
 * and a halo with sparkles. Each takes its strength from the time within the pose, fading in at
 * the start and out at the end, and returns before touching the canvas when it has nothing to
 * draw. Shapes are laid out in body points and drawn after ArtStore::bodySpace(), between save and
 * restore, so they go along with the body. The randomness of the arcs comes from a hash of a seed
 * and a frame number, so the same moment gives the same picture.
 */
#include "render/pose_effects.h"
#include "render/placement.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "pet/math.h"
#include "pet/pet.h"
#include "render/color.h"
#include "render/shapes.h"

namespace pets::Painter {

namespace {

constexpr double kPi = std::numbers::pi;

// A line from a to b broken at six points, each pushed sideways by up to ±k/2 by the hash.
QPainterPath jagged(QPointF a, QPointF b, double k, int seed, int frame) {
    const QPointF d = b - a;
    // The minimum of 1 avoids a division by zero when both ends coincide.
    const double len = std::max(std::hypot(d.x(), d.y()), 1.0);
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(a);
    // The breaks use seed + 1 to seed + 6, so lines meant to look different within a frame need
    // seeds at least 6 apart.
    for (int j = 1; j <= 6; ++j)
        path.lineTo(a + d * (j / 7.0) + n * (k * (rnd(seed + j, frame) - 0.5)));
    path.lineTo(b);
    return path;
}

// A glow, a pale core and a white centre line.
void tripleStroke(Canvas& g, const QPainterPath& path, double env) {
    const auto stroke = [&](const QColor& color, double width) {
        g.strokePath(path, {.color = color, .width = width, .roundCap = true, .roundJoin = true});
    };
    // Widest first, so that each narrower and brighter stroke lies on top of the last.
    stroke(rgba(0.55, 0.80, 1.0, 0.35 * env), 6);
    stroke(rgba(0.85, 0.95, 1.0, 0.9 * env), 2.4);
    stroke(rgba(1, 1, 1, env), 1);
}

QPainterPath ellipsePath(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

// A four-pointed star of size s about p.
QPainterPath star(QPointF p, double s) {
    QPainterPath path;
    path.moveTo(p.x(), p.y() + 1.8 * s);
    path.lineTo(p.x() + 0.5 * s, p.y() + 0.5 * s);
    path.lineTo(p.x() + 1.8 * s, p.y());
    path.lineTo(p.x() + 0.5 * s, p.y() - 0.5 * s);
    path.lineTo(p.x(), p.y() - 1.8 * s);
    path.lineTo(p.x() - 0.5 * s, p.y() - 0.5 * s);
    path.lineTo(p.x() - 1.8 * s, p.y());
    path.lineTo(p.x() - 0.5 * s, p.y() + 0.5 * s);
    path.closeSubpath();
    return path;
}

void earCup(Canvas& g, const Char& c, double ex, double ey) {
    const double h = c.heightPt;
    const QRectF cup(ex - 0.048 * h, ey - 0.07 * h, 0.096 * h, 0.14 * h);
    QPainterPath shape;
    shape.addRoundedRect(cup, 0.04 * h, 0.04 * h);
    g.fillPath(shape, rgb(c.heart));
    g.strokePath(shape, {.color = rgba(0.20, 0.20, 0.26), .width = 0.012 * h});
    // With y up, the gleam starts at the cup's middle and reaches into its upper half.
    g.fillEllipse(QRectF(cup.left() + 0.012 * h, cup.center().y(), 0.03 * h, 0.05 * h),
                  rgba(1, 1, 1, 0.35));
}

// The halo's ellipse in body points: its centre from the anchor line and the ground, and
// its radii.
struct HaloPlace {
    QPointF centre;
    double rx;
    double ry;
};

// Where the halo of the view is, narrowed and mirrored with the view; none without a halo
// for the view or without its artwork and the front artwork (which sets the scale).
std::optional<HaloPlace> haloPlace(ArtStore& store, const Char& c, const BodyView& view) {
    const std::optional<Oval>& halo = view.front ? c.haloPx : c.sideHaloPx;
    const QImage* front = store.art(c.front);
    const QImage* art = store.art(view.name);
    if (!halo || !front || !art) return std::nullopt;
    // The front artwork's height sets the scale in the side view too, corrected by sideRel, the
    // same rule as pointsPerSpritePixel().
    const double k = c.heightPt / front->height() * (view.front ? 1 : c.sideRel);
    const double anchor = (view.front ? c.frontAnchor : c.sideAnchor) * art->width();
    // The sign mirrors only the centre; the radius below uses the plain view.xs to stay positive.
    // With k = 0.5, an anchor at 150 pixels and a halo at 170, the centre is 10 points right of
    // the anchor line at full width, or 10 left when mirrored.
    const double xs = view.flip ? -view.xs : view.xs;
    return HaloPlace{QPointF((halo->cx - anchor) * k * xs, (art->height() - halo->cy) * k),
                     halo->rx * k * view.xs, halo->ry * k};
}

}  // namespace

void headphones(Canvas& g, const Char& c, const Motion& m, const Pet& pet, double x, double base) {
    const double pt = pet.poseT;
    const double D = pet.poseDur;
    double e = ease(pt / 0.45);
    // The fade out multiplies the fade in, so a pose too short for both ramps does not jump. With
    // D = 3, a time of 2.8 gives a factor of 0.5, and past the end it stays at 0.
    if (pt > D - 0.4) e *= std::max((D - pt) / 0.4, 0.0);
    if (e < 0.02) return;
    const double h = c.heightPt;
    const double hx = c.headDX * h;
    const double hw = c.headW * h;
    const double ht = c.headTop * h;
    const double ey = c.earY * h;

    g.save();
    g.setAlpha(e);
    ArtStore::bodySpace(g, c, m, x, base);
    QPainterPath band;
    band.moveTo(hx - hw / 2, ey);
    // The curve climbs only three quarters of the way from the ears to its control points. With
    // ears at 120, head top at 180 and h = 200, the controls are at 206 and the band peaks at
    // 184.5, just over the head.
    band.cubicTo(hx - hw / 2 - 0.02 * h, ht + 0.13 * h, hx + hw / 2 + 0.02 * h, ht + 0.13 * h,
                 hx + hw / 2, ey);
    g.strokePath(band, {.color = rgba(0.20, 0.20, 0.26), .width = 0.034 * h, .roundCap = true});
    g.strokePath(band, {.color = rgba(0.55, 0.55, 0.64, 0.9), .width = 0.01 * h, .roundCap = true});
    // The cups come after the band to cover its ends.
    earCup(g, c, hx - hw / 2, ey);
    earCup(g, c, hx + hw / 2, ey);
    g.restore();
}

void zapFX(Canvas& g, ArtStore& store, const Char& c, const Motion& m, const Pet& pet, double x,
           double base) {
    if (c.tipsPx.empty()) return;
    const double pt = pet.poseT;
    const double env = std::sin(std::min(pt / pet.poseDur, 1.0) * kPi);
    // The frame number changes 18 times a second, so an arc holds its shape for that long however
    // often the pet is repainted.
    const int frame = static_cast<int>(18 * pt);
    std::vector<QPointF> tips;
    for (const Vec2& tip : c.tipsPx) {
        const Vec2 p = store.px2pt(c, tip.x, tip.y);
        tips.emplace_back(p.x, p.y);
    }

    g.save();
    ArtStore::bodySpace(g, c, m, x, base);
    if (tips.size() >= 2) {
        // The two ends sway by up to 4 points in opposite directions, so the arc grows and shrinks
        // about its middle.
        const double w = 4 * std::sin(3 * pet.t);
        const QPointF a = tips[0] + QPointF(w, 0);
        const QPointF b = tips[1] - QPointF(w, 0);
        tripleStroke(g, jagged(a, b, 14, 31, frame), env);
        // The second, wilder arc shows on even frames only, which makes it flicker.
        if (frame % 2 == 0) tripleStroke(g, jagged(a, b, 22, 155, frame), env);
    }
    for (std::size_t p = 0; p < tips.size(); ++p) {
        const int pi = static_cast<int>(p);
        for (int i = 0; i < 4; ++i) {
            const int s = 7 * pi + i;
            // Direction and length take different frame offsets for the same seed; with one
            // offset, the length of a spark would follow from its direction.
            const double th = 2 * kPi * rnd(s, frame + 2);
            const double len = (0.05 + 0.08 * rnd(s, frame + 9)) * c.heightPt;
            const QPointF end = tips[p] + QPointF(std::cos(th), std::sin(th)) * len;
            // These seeds are multiples of 31 from 620 up, clear of the 31 and 155 of the main
            // arcs and different for each spark, as i stays below 11.
            tripleStroke(g, jagged(tips[p], end, 5, 31 * (11 * pi + i + 20), frame), env);
        }
        g.fillEllipse(QRectF(tips[p].x() - 12, tips[p].y() - 12, 24, 24),
                      rgba(0.80, 0.93, 1.0, 0.35 * env));
    }
    g.restore();
}

void haloFX(Canvas& g, ArtStore& store, const Char& c, const Motion& m, const Pet& pet,
            const BodyView& view, double x, double base) {
    const std::optional<HaloPlace> place = haloPlace(store, c, view);
    if (!place) return;
    const QPointF C = place->centre;
    const double rx = place->rx;
    const double ry = place->ry;
    const double pt = pet.poseT;
    const double s = std::sin(std::min(pt / pet.poseDur, 1.0) * kPi);
    // The squared half sine starts and ends the glow gently, and the first factor makes it throb
    // between half and full strength.
    const double pulse = (0.75 + 0.25 * std::sin(12 * pt)) * s * s;

    g.save();
    Motion turned = m;
    // The copy carries the side view's nod with the gaze, which m.rot alone lacks, so the halo
    // tilts with the head; in the front view the rotation is unchanged.
    turned.rot = bodyRotation(view.front, m, pet);
    ArtStore::bodySpace(g, c, turned, x, base);
    static constexpr std::array<double, 5> kFade = {1, 0.86, 0.72, 0.58, 0.44};
    for (int j = 0; j < 5; ++j) {
        // Overlapping faint rings form the glow: the fifth is 12.8 points wider and 7.68 higher in
        // radius than the halo, at 0.44 of the first ring's opacity.
        g.strokePath(
            ellipsePath(C, rx + 3.2 * j, ry + 1.92 * j),
            {.color = rgba(1.0, 0.84, 0.30, 0.3 * pulse * kFade[static_cast<std::size_t>(j)]),
             .width = 5});
    }
    const QPainterPath disc = ellipsePath(C, rx, ry);
    g.fillPath(disc, rgba(1.0, 0.93, 0.55, 0.18 * pulse));
    g.strokePath(disc, {.color = rgba(1.0, 0.95, 0.70, 0.9 * pulse), .width = 2});
    for (int n = 0; n < 6; ++n) {
        // The six stars sit 60 degrees apart and circle together, once in about 3.5 seconds.
        const double th = 2 * kPi * n / 6 + 1.8 * pt;
        const QPointF p = C + QPointF((rx + 6) * std::cos(th), (ry + 6) * std::sin(th));
        // While the glow is almost gone the size is 0, which shrinks the star to a point;
        // otherwise it twinkles between 0 and 6, each star at its own phase.
        const double size = pulse > 0.05 ? 3 + 3 * std::sin(1.3 * n + 9 * pt) : 0;
        g.fillPath(star(p, size), rgba(1.0, 0.97, 0.75, pulse));
    }
    g.restore();
}

}  // namespace pets::Painter
