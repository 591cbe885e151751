/*
 * Draws the object that belongs to the current pose. props gathers the frame's positions and pose
 * time into one Place, looks the pose up in the pose table and passes the Place to a single
 * drawing function. These functions derive their motion afresh from the seconds since the pose
 * began, so nothing has to be stepped or reset between frames, and they save and restore the
 * canvas themselves. Those tied to the body use the lifted ground line, the shifted anchor or the
 * mouth height, while ball, butterfly and confetti use the unmoved anchor and ground lines.
 */
#include "render/props.h"

#include <QPainterPath>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "pet/math.h"
#include "pet/pet.h"
#include "pet/pose_table.h"
#include "render/color.h"
#include "render/shapes.h"

namespace pets::Painter {

namespace {

constexpr double kPi = std::numbers::pi;

// Where a prop is drawn this frame; view points, y up.
struct Place {
    // A reference, so a Place must not outlive the character; props builds one per call.
    const Char& c;
    double h;      // c.heightPt
    double pt;     // seconds into the pose
    double D;      // the pose's length
    double cx;     // anchor line
    double gy;     // ground line
    double base;   // ground line raised with the body
    double X;      // anchor line shifted with the body
    double mouth;  // height of the mouth
};

QRectF circle(double x, double y, double r) {
    return QRectF(x - r, y - r, 2 * r, 2 * r);
}

QPainterPath circlePath(double x, double y, double r) {
    QPainterPath path;
    path.addEllipse(circle(x, y, r));
    return path;
}

// A biscuit flies to the mouth and loses a bite at 0.9 s and at 1.8 s; gone from 2.7 s.
void eat(Canvas& g, const Place& q) {
    // Pieces left. The radius follows it as well: 0.111 h, 0.089 h and 0.067 h for 3, 2 and 1.
    int n;
    double w = 1;
    if (q.pt < 0.9) {
        n = 3;
        // w is the flight's progress, done after 0.45 s; the later stages keep it at 1, leaving
        // the biscuit at the mouth.
        w = clamp(q.pt / 0.45, 0, 1);
    } else if (q.pt < 1.8) {
        n = 2;
    } else if (q.pt < 2.7) {
        n = 1;
    } else {
        return;
    }
    const double e = 1 - ease(w);
    const double r = (0.045 + 0.022 * n) * q.h;
    const QPointF C(q.X + 70 * e, q.mouth - 2 + 1.5 * std::sin(3 * q.pt));
    g.save();
    g.clipPath(circlePath(C.x(), C.y(), r));
    if (q.pt >= 0.9) {
        const double bites = 3 - n;
        QPainterPath bite;
        // With the odd-even rule the ellipse inside the big rectangle becomes a hole, so the clip
        // keeps the surroundings and drops the bite.
        bite.setFillRule(Qt::OddEvenFill);
        bite.addRect(QRectF(C.x() - 3 * r, C.y() - 3 * r, 6 * r, 6 * r));
        bite.addEllipse(QRectF(C.x() + 0.95 * r - 0.5 * bites * r, C.y() - 0.5 * r, r, r));
        g.clipPath(bite);
    }
    g.fillRect(circle(C.x(), C.y(), r), rgba(0.86, 0.62, 0.34));
    // Offsets in units of r, so the chips close in as the biscuit shrinks while their 1.6 point
    // radius stays.
    static constexpr std::array<std::array<double, 2>, 5> kChips = {
        {{-0.35, 0.25}, {0.30, 0.35}, {0.05, -0.35}, {0.40, -0.15}, {-0.30, -0.20}}};
    for (const auto& chip : kChips)
        g.fillEllipse(circle(C.x() + chip[0] * r, C.y() + chip[1] * r, 1.6),
                      rgba(0.40, 0.24, 0.14));
    g.restore();
}

// A ball bouncing on the ground line while it travels left and right; it ignores the body.
void ball(Canvas& g, const Place& q) {
    const double ph = q.pt / 2.4 * 2 * kPi;
    const double r = 0.065 * q.h;
    const double bx = q.cx + 0.55 * q.h * std::sin(ph);
    // bx completes a round trip in 2.4 s and the ball lands every 0.6 s, so the turning points
    // fall on landings: at 0.6 s it is at the far right with by = gy + r.
    const double by = q.gy + r + 0.3 * q.h * std::abs(std::sin(q.pt * kPi / 0.6));
    g.save();
    g.fillEllipse(QRectF(bx - r, q.gy - 4, 2 * r, 8), rgba(0.25, 0.30, 0.40, 0.18));
    g.fillEllipse(circle(bx, by, r), rgb(q.c.heart));
    // The inner pair confines the clip, shift and rotation to the stripe; the outline below uses
    // view points again.
    g.save();
    g.clipPath(circlePath(bx, by, r));
    g.translate(bx, by);
    g.rotate(2 * ph);
    g.fillRect(QRectF(-r, -0.22 * r, 2 * r, 0.44 * r), rgba(1, 1, 1, 0.85));
    g.restore();
    g.strokeEllipse(circle(bx, by, r), {.color = rgba(0.30, 0.25, 0.30, 0.6), .width = 1.2});
    g.restore();
}

// A plush toy held against the belly; grows in and shrinks out in the last half second.
void hug(Canvas& g, const Place& q) {
    double e = ease(2 * q.pt);
    // The max keeps the size from turning negative if the time runs past the pose's length.
    if (q.pt > q.D - 0.5) e *= std::max((q.D - q.pt) * 2, 0.0);
    if (e < 0.02) return;
    const double S = 0.12 * q.h * e;
    const double X = q.X;
    const double Y = q.base + 0.2 * q.h;
    const QColor plush = rgba(1.0, 0.88, 0.68);
    const QColor face = rgba(0.30, 0.20, 0.20);
    g.save();
    g.fillEllipse(circle(X - 0.7 * S, Y + 1.02 * S, 0.32 * S), plush);
    g.fillEllipse(circle(X + 0.7 * S, Y + 1.02 * S, 0.32 * S), plush);
    g.fillEllipse(circle(X, Y, S), plush);
    g.strokeEllipse(circle(X, Y, S), {.color = rgba(0.50, 0.36, 0.30, 0.7), .width = 1.2});
    g.fillEllipse(circle(X - 0.36 * S, Y + 0.12 * S, 1.8), face);
    g.fillEllipse(circle(X + 0.36 * S, Y + 0.12 * S, 1.8), face);
    QPainterPath mouth;
    mouth.moveTo(X - 0.14 * S, Y - 0.12 * S);
    mouth.quadTo(X, Y - 0.3 * S, X + 0.14 * S, Y - 0.12 * S);
    g.strokePath(mouth, {.color = face, .width = 1.2});
    const QColor cheek = rgba(1.0, 0.55, 0.60, 0.55);
    g.fillEllipse(QRectF(X - 0.78 * S, Y - 0.2 * S, 0.32 * S, 0.22 * S), cheek);
    g.fillEllipse(QRectF(X + 0.46 * S, Y - 0.2 * S, 0.32 * S, 0.22 * S), cheek);
    g.restore();
}

// A blanket pulled up to the chest, its top edge in six scallops.
void blanketProp(Canvas& g, const Place& q) {
    double e = ease(q.pt / 0.8);
    if (q.pt > q.D - 0.7) e *= std::max((q.D - q.pt) / 0.7, 0.0);
    if (e < 0.02) return;
    const double W = 1.08 * q.c.bodyW * q.h;
    const double x0 = q.X - W / 2;
    const double x1 = q.X + W / 2;
    const double y0 = q.base - 1;
    const double y1 = q.base + 0.36 * q.h * e;
    QPainterPath path;
    path.moveTo(x0 + 8, y0);
    path.lineTo(x1 - 8, y0);
    path.quadTo(x1 + 2, y0, x1, y0 + 10);
    path.lineTo(x1 - 3, y1 - 6);
    // The scallops run between points 3 inside each side. A width of 126 gives a gap of 120 and
    // scallops 20 wide.
    const double gap = (x1 - x0) - 6;
    double prevX = x1 - 3;
    for (int k = 1; k <= 6; ++k) {
        const double x = x1 - 3 - k * gap / 6;
        // The control point 8 above y1 pulls a curve that starts and ends 6 below it, so each
        // crest reaches y1 + 1.
        path.quadTo((prevX + x) / 2, y1 + 8, x, y1 - 6);
        prevX = x;
    }
    path.lineTo(x0, y0 + 10);
    path.quadTo(x0 - 2, y0, x0 + 8, y0);
    path.closeSubpath();

    g.save();
    g.setAlpha(0.97);
    g.fillPath(path, rgb(q.c.blanket));
    g.strokePath(path, {.color = rgba(0.30, 0.30, 0.40, 0.5), .width = 1.5});
    for (double f : {0.25, 0.5, 0.75}) {
        const double x = x0 + f * (x1 - x0);
        g.strokeLine({x, y0 + 4}, {x, y1 - 4}, {.color = rgba(1, 1, 1, 0.5), .width = 3});
    }
    g.restore();
}

// Five soap bubbles rising from the mouth one after another, popping after two seconds.
void bubble(Canvas& g, const Place& q) {
    const double T = q.pt - 0.5;
    for (int i = 0; i < 5; ++i) {
        // Bubble i appears at 0.5 + 0.65 i seconds, so the last starts at 3.1 s and is gone after
        // 5.4 s.
        const double age = T - 0.65 * i;
        if (age < 0 || age > 2.3) continue;
        const double grow = ease(age / 0.6);
        const double s = std::sin(2.6 * age + i);
        const bool popping = age > 2;
        // In its last 0.3 s a bubble swells to 1.36 times its size while fading; at age 2.15 it is
        // 1.18 times as large and half opaque.
        const double pop = popping ? 1 + 1.2 * (age - 2) : 1;
        const double a = popping ? std::max(1 - (age - 2) / 0.3, 0.0) : 1;
        const double r = pop * (0.2 + 0.8 * grow) * 0.07 * q.h;
        // Holds the bubble near the mouth for its first half second, before it rises and drifts to
        // the right.
        const double b = std::max(age - 0.5, 0.0);
        const double x = q.X + 0.06 * q.h + 0.05 * q.h * s + 6 * b;
        const double y = q.mouth + 0.22 * q.h * b;
        g.save();
        g.setAlpha(a);
        g.fillEllipse(circle(x, y, r), rgba(0.75, 0.92, 1.0, 0.28));
        g.strokeEllipse(circle(x, y, r), {.color = rgba(0.45, 0.70, 0.90, 0.9), .width = 1.3});
        g.fillEllipse(QRectF(x - 0.55 * r, y + 0.2 * r, 0.4 * r, 0.28 * r), rgba(1, 1, 1, 0.9));
        g.restore();
    }
}

// A butterfly on the path the pose's gaze follows, beating its wings.
void butterfly(Canvas& g, const Place& q) {
    const Vec2 b = Pet::butterfly(q.pt);
    // Wing width swings between 0.35 and 1, so the wings never vanish edge-on.
    const double w = 0.35 + 0.65 * std::abs(std::sin(16 * q.pt));
    g.save();
    // Sets the origin at the butterfly; the numbers below are local units, 1.8 points each.
    g.translate(q.cx + b.x * q.h, q.gy + b.y * q.h);
    g.rotate(0.25 * std::sin(1.25 * q.pt));
    g.scale(1.8, 1.8);
    const QColor upper = rgb(q.c.heart);
    g.fillEllipse(QRectF(-1 - 13 * w, 0, 13 * w, 15), upper);
    g.fillEllipse(QRectF(1, 0, 13 * w, 15), upper);
    const QColor lower = rgba(1, 1, 1, 0.8);
    g.fillEllipse(QRectF(-10 * w, -9, 9 * w, 10), lower);
    g.fillEllipse(QRectF(1, -9, 9 * w, 10), lower);
    g.fillEllipse(QRectF(-1.5, -8, 3, 20), rgba(0.30, 0.22, 0.25));
    g.restore();
}

// A heart flying off the lips.
void kiss(Canvas& g, const Place& q) {
    const double k = (q.pt - 0.45) / 1.2;
    // Visible from 0.45 s to 1.65 s. The opacity 1 - k * k falls slowly at first: still 0.75
    // halfway.
    if (!(k > 0 && k < 1)) return;
    const double x = q.X + 0.05 * q.h + 0.55 * q.h * k;
    const double y = q.mouth + 0.3 * q.h * k + 6 * std::sin(6 * k);
    g.save();
    g.setAlpha(1 - k * k);
    g.fillPath(heartPath(x, y, 9 + 6 * k), rgb(q.c.heart));
    g.restore();
}

// 34 paper bits raining down in front of the character.
void confetti(Canvas& g, const Place& q) {
    static constexpr std::array<std::array<double, 3>, 5> kPalette = {{{1.0, 0.55, 0.65},
                                                                       {1.0, 0.82, 0.35},
                                                                       {0.50, 0.85, 0.70},
                                                                       {0.50, 0.70, 1.00},
                                                                       {0.85, 0.65, 1.00}}};
    const double top = q.gy + 1.25 * q.h;
    const double floor = q.gy - 2;
    for (int i = 0; i < 34; ++i) {
        // The hash depends on the bit's number and not on time, so a bit keeps its delay, up to
        // 0.9 s, and its column from frame to frame.
        const double age = q.pt - 0.9 * rnd(i, 1);
        if (age < 0 || age > 2.4) continue;
        const double y = top - 0.5 * q.h * age;
        if (y < floor) continue;
        const double x = q.cx + 1.3 * q.h * (rnd(i, 2) - 0.5) + 10 * std::sin(3 * age + i);
        const auto& color = kPalette[static_cast<std::size_t>(i % 5)];
        g.save();
        g.translate(x, y);
        g.rotate(5 * age + i);
        // Opaque until age 1.9, then fading over the last half second.
        g.setAlpha(std::min(2 * (2.4 - age), 1.0));
        g.fillRect(QRectF(-3.5, -2, 7, 4), rgba(color[0], color[1], color[2]));
        g.restore();
    }
}

}  // namespace

void props(Canvas& g, const Char& c, const Pet& pet, const Motion& m, double cx, double groundY) {
    if (pet.mode != Mode::pose) return;
    const double h = c.heightPt;
    const double base = groundY + m.lift;
    // Positional initialisation: the values have to follow the order of Place's fields, which are
    // neighbouring doubles the compiler cannot tell apart.
    const Place q{c, h, pet.poseT, pet.poseDur, cx, groundY, base, cx + m.dx, base + c.mouthY * h};
    const PoseInfo* pose = findPose(pet.poseName);
    // A pose name without a table entry gives a null pose, which draws nothing.
    switch (pose ? pose->prop : PoseProp::none) {
        case PoseProp::none:
            break;
        case PoseProp::eat:
            eat(g, q);
            break;
        case PoseProp::ball:
            ball(g, q);
            break;
        case PoseProp::hug:
            hug(g, q);
            break;
        case PoseProp::blanket:
            blanketProp(g, q);
            break;
        case PoseProp::bubble:
            bubble(g, q);
            break;
        case PoseProp::butterfly:
            butterfly(g, q);
            break;
        case PoseProp::kiss:
            kiss(g, q);
            break;
        case PoseProp::confetti:
            confetti(g, q);
            break;
    }
}

}  // namespace pets::Painter
