#include "render/sprite.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include "pet/math.h"
#include "pet/pet.h"
#include "render/color.h"
#include "render/eyes.h"
#include "render/placement.h"

namespace pets::Painter {

namespace {

constexpr double kPi = std::numbers::pi;

// One frame's body: its artwork and what the motion makes of it.
struct Body {
    const QImage& img;
    double W;       // the artwork's pixel width
    double H;       // … and height
    double k;       // points per sprite pixel
    double anchor;  // fraction of W on the anchor line
    const std::vector<Flap>& flaps;
    const std::vector<Leg>& legs;
    bool walking;
    bool typing;
    double bodyLift;  // sprite pixels the body bobs up while the legs step
};

// The image the body is drawn from this frame, and the name it is cached under.
struct Base {
    std::string_view name;
    const QImage* img;
};

// A leg's image: its own piece, or a cut of the body; `top` and `height` in sprite pixels.
struct LegImage {
    const QImage* img;
    double top;
    double height;
    std::string_view piece;  // empty for a cut of the body
};

struct LegPose {
    double up;     // sprite pixels the foot is lifted
    double swing;  // sprite pixels the foot swings sideways
};

Body measure(ArtStore& store, const QImage& img, const BodyView& v, const Char& c, const Motion& m,
             const Pet& pet) {
    // Sprite pixels are scaled as the front artwork's; without it, as if this image were it.
    const QImage* front = store.art(c.front);
    const double pixels = front ? front->height() : img.height();
    const double k = pointsPerSpritePixel(c, pixels, v.front);
    const std::vector<Leg>& legs = v.front ? c.frontLegs : c.sideLegs;
    const bool walking = m.legAmt > 0.02 && !legs.empty();
    const bool typing = typingLegs(pet, m, v.front);
    const double bob =
        walking ? c.legLift * 0.3 * m.legAmt * (0.5 - 0.5 * std::cos(2 * m.legPhase)) : 0;
    return Body{img,
                static_cast<double>(img.width()),
                static_cast<double>(img.height()),
                k,
                v.front ? c.frontAnchor : c.sideAnchor,
                v.front ? c.frontFlaps : c.sideFlaps,
                legs,
                walking,
                typing,
                bob};
}

// Leaves the canvas in sprite pixels with y up and the image's bottom-left at (0, 0).
void placeBody(Canvas& g, const Body& b, const BodyView& v, const Motion& m, const Pet& pet,
               double cx, double groundY) {
    g.transform(bodyMap(pet, m, Facing{v.front, v.flip, v.xs}, BodyArt{b.k, b.W, b.H, b.anchor}, cx,
                        groundY));
}

Base chooseBase(ArtStore& store, const Body& b, const BodyView& v, const Char& c, const Motion& m) {
    Base base{v.name, &b.img};
    const auto use = [&](const std::string& name) {
        if (const QImage* img = store.art(name)) base = Base{name, img};
    };
    const std::optional<std::string>& walkBase = v.front ? c.frontWalkBase : c.sideWalkBase;
    if ((b.walking || b.typing) && walkBase) use(*walkBase);
    if (v.front && m.chin > 0.01 && c.chinRest) use(c.chinRest->base);
    return base;
}

QRectF band(double x0, double y0, double x1, double y1) {
    return QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
}

// The base image with holes where the flaps and (walking or typing) the cut-out legs are.
// It is drawn with its transparent border and without antialiasing: the border keeps the
// hard edge of the transformed image off the artwork, and an antialiased edge would cost
// a quarter of the frame.
void drawBase(Canvas& g, ArtStore& store, const Body& b, const BodyView& v, const Base& base) {
    const bool cutLegs = b.walking || b.typing;
    const int variant = (v.front ? 1 : 0) | (cutLegs ? 2 : 0);
    const QImage* image = store.punched(base.name, variant, *base.img, QSizeF(b.W, b.H), [&] {
        std::vector<QRectF> holes;
        for (const Flap& f : b.flaps)
            holes.push_back(band(f.x0, f.y0, f.x1, f.y1));
        for (const Leg& leg : b.legs) {
            if (cutLegs && !leg.piece) holes.push_back(band(leg.x0, leg.y0, leg.x1, leg.y1));
        }
        return holes;
    });
    constexpr double border = ArtStore::kPunchedBorder;
    g.save();
    g.setAntialias(false);
    g.translate(0, b.bodyLift);
    g.drawImage(QRectF(-border, -border, b.W + 2 * border, b.H + 2 * border), *image);
    g.restore();
}

// A band's pixels and one more around them, inside the image: the hole the band leaves in
// the base and the pixels its edge blurs into when the base is scaled, which the band's
// slices cover again.
QRect bandCut(const Body& b, const Flap& f) {
    const QRect band(QPoint(static_cast<int>(std::floor(std::min(f.x0, f.x1))) - 1,
                            static_cast<int>(std::floor(std::min(f.y0, f.y1))) - 1),
                     QPoint(static_cast<int>(std::ceil(std::max(f.x0, f.x1))),
                            static_cast<int>(std::ceil(std::max(f.y0, f.y1)))));
    return band.intersected(b.img.rect());
}

// How far the cut at `at` (a sprite x for an up-and-down band, a sprite y for a sideways
// one) moves: the swing times the weight, which grows from 0 at the root to 1 at the far
// end as the 1.5th power of the distance.
double cutMove(const Flap& f, double swing, double at) {
    return std::pow(clamp((at - f.rootX) / (f.farX - f.rootX), 0, 1), 1.5) * swing;
}

// A slice is bent along a straight line between its two cuts; the cuts are placed so that
// this line strays from the weight curve by at most this share of the swing.
constexpr double kBendTolerance = 0.004;
// … and, but for the last before the root or the far end, never closer than this, sprite
// pixels.
constexpr int kNarrowestSlice = 6;

// The width of the slice whose end nearest the root lies `fromRoot` sprite pixels from it
// along a band `length` long. Short of the root the band does not move and beyond the far
// end it moves as a whole, so a slice there runs to the root or to the band's end, and no
// slice reaches across either. In between, with u the distance from the root as a share of
// the length, the straight line over [0, du] strays from u^1.5 by at most 0.148 du^1.5 (and
// so over any part of it), and over [u0, u0 + du] by at most du² / 8 times the curve's bend
// at u0, 0.75 / √u0, the largest on the slice.
int sliceWidth(double fromRoot, double length) {
    if (fromRoot < 0) return static_cast<int>(std::ceil(-fromRoot));
    if (!(length >= 1)) return kNarrowestSlice;
    if (fromRoot >= length) return std::numeric_limits<int>::max();
    const double u0 = fromRoot / length;
    const double fromStart = std::pow(kBendTolerance / 0.148, 2.0 / 3) - u0;
    const double further = std::sqrt(8 * kBendTolerance * std::sqrt(u0) / 0.75);
    const int wide =
        std::max(static_cast<int>(std::max(fromStart, further) * length), kNarrowestSlice);
    return std::min(wide, static_cast<int>(std::ceil(length - fromRoot)));
}

// Calls `slice(from, width)` for the slices of the band's cut [lo, hi) (sprite pixels along
// the band), from its root end on.
template <typename Slice>
void forEachSlice(const Flap& f, int lo, int hi, Slice slice) {
    const double length = std::abs(f.farX - f.rootX);
    const bool rootLow = f.rootX <= f.farX;
    for (int done = 0; done < hi - lo;) {
        const int nearRoot = rootLow ? lo + done : hi - done;
        const double fromRoot = rootLow ? nearRoot - f.rootX : f.rootX - nearRoot;
        const int w = std::min(sliceWidth(fromRoot, length), hi - lo - done);
        slice(rootLow ? nearRoot : nearRoot - w, w);
        done += w;
    }
}

// How far into its neighbours' pixels a slice's source reaches, pixels: so little that it
// stretches the slice by no visible amount, enough that smooth sampling at the slice's cuts
// blends in the neighbours' pixels as the whole image would, where on its own pixels it
// would repeat its edge and leave a faint seam.
constexpr double kSourceReach = 1.0 / 64;

// A slice `from` to `from + size` along a band whose cut spans [lo, hi) across it, as taken
// from the image: with a pixel of each neighbour, where the image has one.
struct SliceSource {
    int from;       // the first pixel taken along the band
    int size;       // pixels taken along the band
    double before;  // where the slice begins in the pixels taken
    double length;  // … and how far it runs, its reach into the neighbours included
};

SliceSource sliceSource(int from, int size, int imageSize) {
    const int first = std::max(from - 1, 0);
    const int end = std::min(from + size + 1, imageSize);
    const double reachBefore = first < from ? kSourceReach : 0;
    const double reachAfter = end > from + size ? kSourceReach : 0;
    return {first, end - first, from - first - reachBefore, size + reachBefore + reachAfter};
}

// A band cut into columns. Each column is bent so that its two cuts move as far as the band
// moves there, so neighbouring columns meet edge to edge and the band's outlines stay whole.
void verticalFlap(Canvas& g, ArtStore& store, const Body& b, const Flap& f,
                  const std::string& sliceName, double swing) {
    const QRect cut = bandCut(b, f);
    if (cut.isEmpty()) return;
    forEachSlice(f, cut.left(), cut.right() + 1, [&](int x, int w) {
        const SliceSource s = sliceSource(x, w, b.img.width());
        const QImage* strip =
            store.strip(sliceName, b.img, s.from, s.size, cut.top(), cut.bottom() + 1);
        if (!strip) return;
        g.drawImageRaised(QRectF(x, b.H - cut.bottom() - 1, w, cut.height()), *strip,
                          QRectF(s.before, 0, s.length, cut.height()), cutMove(f, swing, x),
                          cutMove(f, swing, x + w));
    });
}

// A band cut into rows, each bent to move sideways as the up-and-down band's columns move up.
void horizontalFlap(Canvas& g, ArtStore& store, const Body& b, const Flap& f,
                    const std::string& sliceName, double swing) {
    const QRect cut = bandCut(b, f);
    if (cut.isEmpty()) return;
    forEachSlice(f, cut.top(), cut.bottom() + 1, [&](int y, int h) {
        const SliceSource s = sliceSource(y, h, b.img.height());
        const QImage* strip =
            store.strip(sliceName, b.img, cut.left(), cut.width(), s.from, s.from + s.size);
        if (!strip) return;
        g.drawImageShifted(QRectF(cut.left(), b.H - y - h, cut.width(), h), *strip,
                           QRectF(0, s.before, cut.width(), s.length), cutMove(f, swing, y + h),
                           cutMove(f, swing, y));
    });
}

// Slices meet their neighbours edge to edge and cover their bands' holes, so their edges
// are drawn without antialiasing: antialiased, each cut would show as a faint seam.
void drawFlaps(Canvas& g, ArtStore& store, const Body& b, const BodyView& v, const Motion& m,
               const Pet& pet) {
    g.save();
    g.setAntialias(false);
    for (std::size_t i = 0; i < b.flaps.size(); ++i) {
        const Flap& f = b.flaps[i];
        const double swing = flapSwing(f, pet.t, m);
        const std::string sliceName = v.name + "#" + std::to_string(i);
        if (f.horizontal) {
            horizontalFlap(g, store, b, f, sliceName, swing);
        } else {
            verticalFlap(g, store, b, f, sliceName, swing);
        }
    }
    g.restore();
}

// The paw of the "ponder" pose on its arm, travelling to the chin as m.chin grows.
void drawChinRest(Canvas& g, ArtStore& store, const Body& b, const Char& c, const Motion& m,
                  const QImage& baseImg) {
    if (m.chin <= 0.01 || !c.chinRest) return;
    const ChinRest& r = *c.chinRest;
    const QImage* piece = store.art(r.piece);
    if (!piece) return;
    const double a = m.chin;
    const double px = r.ox + (r.tx - r.ox) * a;
    const double py = r.oy + (r.ty - r.oy) * a;
    const QPointF shoulder(r.ox + 45, b.H - r.oy - 5);
    const QPointF paw(px, b.H - py);
    g.save();
    g.strokeLine(shoulder, paw, {.color = rgb(c.line), .width = r.armW + 13, .roundCap = true});
    g.strokeLine(
        shoulder, paw,
        {.color = store.pixel(baseImg, r.ox - 130, r.oy - 30), .width = r.armW, .roundCap = true});
    g.translate(px, b.H - py);
    g.rotate(r.rot * a);
    g.translate(-r.ox, -(b.H - r.oy));
    g.drawImage(QRectF(0, 0, b.W, b.H), *piece);
    g.restore();
}

LegPose legPose(const Body& b, const Leg& leg, int i, const Char& c, const Motion& m,
                const Pet& pet) {
    if (b.typing) return {typingLift(pet, static_cast<std::size_t>(i)), 0};
    const double ph = leg.phase + m.legPhase;
    double p = std::fmod(ph, 2 * kPi);
    if (p < 0) p += 2 * kPi;
    // Lifted: along the cosine from +1 to −1; down: linearly back to +1.
    const double sw = p < kPi ? std::cos(p) : (p - kPi) * 2 / kPi - 1;
    return {std::max(std::sin(ph), 0.0) * c.legLift * m.legAmt, c.legStride * sw * m.legAmt};
}

// A leg without a loadable piece is cut from the body, from 16 pixels above its top.
std::optional<LegImage> legImage(ArtStore& store, const Body& b, const BodyView& v,
                                 const Leg& leg) {
    if (leg.piece) {
        if (const QImage* piece = store.art(*leg.piece))
            return LegImage{piece, leg.y0, leg.y1 - leg.y0, *leg.piece};
    }
    const double yT = std::max(leg.y0 - 16, 0.0);
    const std::optional<QRect> rect =
        cutRect(b.img, QRectF(leg.x0, yT, leg.x1 - leg.x0, leg.y1 - yT));
    const QImage* cut = rect ? store.cut(v.name, b.img, *rect) : nullptr;
    if (!cut) return std::nullopt;
    return LegImage{cut, yT, leg.y1 - yT, {}};
}

// A typing leg without a piece: the leg with 8 pixels above it and one either side, raised
// by `up`. The side pixels cover the edges of the leg's hole, which the scaled base blurs
// into its neighbours; without them the hole would show there as a hairline.
void typingLeg(Canvas& g, ArtStore& store, const Body& b, const BodyView& v, const Leg& leg,
               double up) {
    const double yT8 = std::max(leg.y0 - 8, 0.0);
    const QRectF area(leg.x0 - 1, yT8, leg.x1 - leg.x0 + 2, leg.y1 - yT8);
    const std::optional<QRect> rect = cutRect(b.img, area);
    const QImage* cut = rect ? store.cut(v.name, b.img, *rect) : nullptr;
    if (!cut) return;
    g.drawImage(
        QRectF(rect->x(), b.H - rect->y() - rect->height() + up, rect->width(), rect->height()),
        *cut);
}

// A stepping leg in 3-pixel rows: it rises by up to a threshold, shortens by what lift
// remains (down to 35 %), and its lower rows swing further than the upper ones.
void walkingLeg(Canvas& g, ArtStore& store, const Body& b, const BodyView& v, const Leg& leg, int i,
                const LegImage& li, const LegPose& pose) {
    const double legH = li.height;
    const double thr = li.piece.empty() ? 14.4 : 0.2 * legH;
    const double cap = std::min(pose.up, thr);
    const double kq = std::max((legH - (pose.up - cap)) / legH, 0.35);
    for (int r = 0; r < legH; r += 3) {
        const double rh = std::min(legH - r, 3.0);
        const double tw = std::pow((r + rh / 2) / legH, 1.3);
        const QImage* row =
            store.legRow(v.name, i, r, static_cast<int>(std::trunc(rh)), li.piece, *li.img);
        if (!row) continue;
        g.drawImage(QRectF(leg.x0 + tw * pose.swing, b.H - (li.top - cap + kq * (r + rh)),
                           leg.x1 - leg.x0, rh * kq + 0.9),
                    *row);
    }
}

void drawLegs(Canvas& g, ArtStore& store, const Body& b, const BodyView& v, const Char& c,
              const Motion& m, const Pet& pet) {
    g.save();
    g.setAntialias(false);  // as for the flaps
    for (std::size_t n = 0; n < b.legs.size(); ++n) {
        const int i = static_cast<int>(n);
        const Leg& leg = b.legs[n];
        const LegPose pose = legPose(b, leg, i, c, m, pet);
        const std::optional<LegImage> li = legImage(store, b, v, leg);
        if (!li) continue;
        if (v.front && !li->piece.empty()) {
            g.drawImage(QRectF(0.3 * pose.swing, pose.up, b.W, b.H), *li->img);
        } else if (b.typing) {
            typingLeg(g, store, b, v, leg, pose.up);
        } else {
            walkingLeg(g, store, b, v, leg, i, *li, pose);
        }
    }
    g.restore();
}

void drawEyes(Canvas& g, ArtStore& store, const Body& b, const Char& c, const Pet& pet,
              const Motion& m) {
    g.save();
    g.translate(0, b.H);
    g.scale(1, -1);
    eyes(g, store, c, pet, m);
    g.restore();
}

}  // namespace

BodyView bodyView(const Pet& pet) {
    const Facing f = facingOf(pet.turn);
    return BodyView{f.front ? pet.c().front : pet.c().side, f.front, 1, f.flip, f.xs};
}

void sprite(Canvas& g, ArtStore& store, const BodyView& view, const Char& c, const Motion& m,
            const Pet& pet, double cx, double groundY) {
    const QImage* img = store.art(view.name);
    if (!img) return;
    const Body b = measure(store, *img, view, c, m, pet);

    g.save();
    g.setAlpha(view.alpha);
    placeBody(g, b, view, m, pet, cx, groundY);
    const Base base = chooseBase(store, b, view, c, m);
    drawBase(g, store, b, view, base);

    g.save();
    g.translate(0, b.bodyLift);
    drawFlaps(g, store, b, view, m, pet);
    if (view.front) drawChinRest(g, store, b, c, m, *base.img);
    if (view.front && !c.eyes.empty()) drawEyes(g, store, b, c, pet, m);
    g.restore();

    if (b.walking || b.typing) drawLegs(g, store, b, view, c, m, pet);
    g.restore();
}

}  // namespace pets::Painter
