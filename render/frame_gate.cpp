#include "render/frame_gate.h"

#include <algorithm>
#include <cmath>

#include "pet/math.h"
#include "pet/pet.h"
#include "pet/window_geometry.h"
#include "render/placement.h"

namespace pets {

namespace {

// The front artwork's height in sprite pixels (an assumed 1000 where it does not load).
double frontPixels(const Pet& pet) {
    return pet.frontPixels && *pet.frontPixels > 0 ? *pet.frontPixels : 1000;
}

// Whatever the probes do not model makes every frame new.
bool unmodelled(const Pet& pet, const Motion& m) {
    return pet.mode == Mode::walk || pet.mode == Mode::drag || pet.mode == Mode::pose ||
           m.legAmt > 0.02 || m.chin > 0.01 || m.blush > 0.01 || m.hearts > 0.01 ||
           m.notes > 0.01 || m.bang > 0.01 || m.question > 0.01 || m.iconA > 0.01;
}

class Prober {
  public:
    Prober(FrameProbe& p, double ratio) : p_(p), ratio_(ratio) {}
    void point(Vec2 v) {
        p_.points.push_back(v.x * ratio_);
        p_.points.push_back(v.y * ratio_);
    }
    void alpha(double a) { p_.alphas.push_back(a); }
    std::size_t points() const { return p_.points.size() / 2; }
    std::size_t alphas() const { return p_.alphas.size(); }

  private:
    FrameProbe& p_;
    double ratio_;
};

// The body's map from its artwork's sprite pixels (y up from the bottom) to view points, as
// the body painter places it; whether the front view is drawn and how narrow (which the
// probes take for the alpha of the turning views); and the outlines of the view's artwork
// (null when it does not load: no body is drawn) and of the image the body is drawn from
// (the view's, or its base for typing).
struct BodyPlace {
    Affine map;
    bool front;
    double alpha;
    const ArtOutline* view;
    const ArtOutline* base;
    double k;       // points a sprite pixel of the view's artwork
    double anchor;  // sprite pixels from the image's left edge to the anchor line
};

// The outline of the image the body painter draws the body from, stretched over the view.
const ArtOutline* baseOutline(const Pet& pet, ArtOutlines& outlines, const ArtOutline* view,
                              bool front, bool typing) {
    const std::optional<std::string>& walkBase =
        front ? pet.c().frontWalkBase : pet.c().sideWalkBase;
    if (view && typing && walkBase) {
        if (const ArtOutline* base = outlines.outline(*walkBase)) return base;
    }
    return view;
}

BodyPlace placeBody(const Pet& pet, const Motion& m, ArtOutlines* outlines) {
    const Char& c = pet.c();
    const Facing facing = facingOf(pet.turn);
    const ArtOutline* view =
        outlines ? outlines->outline(facing.front ? c.front : c.side) : nullptr;
    const double k = pointsPerSpritePixel(c, frontPixels(pet), facing.front);
    const double width = view ? view->width : 0;
    const double anchor = (facing.front ? c.frontAnchor : c.sideAnchor) * width;
    const BodyArt art{k, width, view ? view->height : 0,
                      facing.front ? c.frontAnchor : c.sideAnchor};
    const ArtOutline* base =
        view ? baseOutline(pet, *outlines, view, facing.front, typingLegs(pet, m, facing.front))
             : nullptr;
    return {bodyMap(pet, m, facing, art, kPetCx, kGroundY),
            facing.front,
            facing.xs,
            view,
            base,
            k,
            anchor};
}

// A sprite pixel of the view's artwork (origin at its top-left, y down) in view points.
Vec2 spritePoint(const BodyPlace& body, double x, double y) {
    return body.map.map(x, body.view->height - y);
}

// A point of the body (points right of its anchor line and up from its bottom) in view points.
Vec2 bodyPoint(const BodyPlace& body, double x, double y) {
    return body.map.map(body.anchor + x / body.k, y / body.k);
}

// No point of the drawn image moves further than the farthest-moving corner of its ink
// outline.
void probeBody(Prober& out, const BodyPlace& body) {
    const double sx = body.view->width / std::max(body.base->width, 1.0);
    const double sy = body.view->height / std::max(body.base->height, 1.0);
    for (const Vec2& v : body.base->hull)
        out.point(spritePoint(body, v.x * sx, v.y * sy));
    out.alpha(body.alpha);
}

// Each flap's free end, the edge of its band that swings furthest, moved with the body.
void probeFlaps(Prober& out, const Pet& pet, const Motion& m, const BodyPlace& body) {
    for (const Flap& f : body.front ? pet.c().frontFlaps : pet.c().sideFlaps) {
        const double swing = flapSwing(f, pet.t, m);
        if (f.horizontal) {  // moves sideways; its far end is a row
            out.point(spritePoint(body, f.x0 + swing, f.farX));
            out.point(spritePoint(body, f.x1 + swing, f.farX));
        } else {  // moves up and down (y down here); its far end is a column
            out.point(spritePoint(body, f.farX, f.y0 - swing));
            out.point(spritePoint(body, f.farX, f.y1 - swing));
        }
    }
}

// The pupils follow the gaze and the lids close over the eyes (front view only).
void probeEyes(Prober& out, FrameProbe& probe, const Pet& pet, const Motion& m,
               const BodyPlace& body) {
    const Char& c = pet.c();
    if (!body.front || c.eyes.empty()) return;
    const double k = body.k;
    const bool look = std::abs(pet.gazeX) > 0.02 || std::abs(pet.gazeY) > 0.02;
    const double lid = m.happy ? 1 : m.lid;
    const bool pupils = look && !m.happy && m.lid < 0.03;
    const bool lids = lid > 0.03;
    probe.key += pupils ? "p" : "-";
    probe.key += lids ? "l" : "-";
    const Vec2 eye = bodyPoint(body, 0, 0.75 * c.heightPt);
    const Vec2 gaze = gazeOffset(pet);
    if (pupils) out.point({eye.x + gaze.x * k, eye.y + gaze.y * k});
    if (lids) {
        const double ry = c.eyes.front().eye.ry;
        out.point({eye.x, eye.y - lid * 2.2 * ry * k});
    }
}

void probeShadow(Prober& out, const Pet& pet, const Motion& m) {
    const ShadowPlace shadow = shadowOf(m, pet.c().heightPt);
    const double w = shadow.narrowing * shadow.grounded;
    out.point({kPetCx - w / 2, kGroundY});
    out.point({kPetCx + w / 2, kGroundY});
    out.alpha(shadow.alpha);
}

// The pillow, the blanket and the letters of sleep, as their painters place them.
void probeSleep(Prober& out, FrameProbe& probe, const Pet& pet, const Motion& m) {
    const double h = pet.c().heightPt;
    probe.key += m.bed > 0.01 ? "b" : "-";
    probe.key += m.bed > 0.5 ? "B" : "-";
    out.point({kPetCx, kGroundY + m.bed * h});
    if (!m.zzz) return;
    probe.key += "z";
    probe.letterPoints.begin = out.points();
    probe.letterAlphas.begin = out.alphas();
    for (const SleepLetter& letter : sleepLetters(pet.t, sleepOrigin(m, h, kPetCx, kGroundY))) {
        out.point(letter.at);
        out.point({letter.at.x + letter.size, letter.at.y + letter.size});
        out.alpha(letter.alpha);
    }
    probe.letterPoints.end = out.points();
    probe.letterAlphas.end = out.alphas();
}

// The keys, the paws and the legs raised over the keys, as their painters place them; only
// what moves is probed (a key's top, a paw's height, a leg's lift), the rest stays put.
void probeTyping(Prober& out, FrameProbe& probe, const Pet& pet, const Motion& m,
                 const BodyPlace& body) {
    const Char& c = pet.c();
    const double A = pet.typingA;
    if (A <= 0.02) return;
    probe.key += "k";
    out.alpha(A);
    const double base = -keyboardSink(A);  // the keyboard rises as it fades in
    out.point({0, base});
    for (const double p : pet.pawPress) {
        probe.key += p > 0.3 ? "P" : "-";  // the key's cap changes colour
        out.point({0, base - keyTravel(p)});
        if (c.frontLegs.size() <= 1) out.point({m.dx, pawRaise(pet, p)});
    }
    if (!typingLegs(pet, m, body.front)) return;
    probe.key += "t";  // the body drawn from its typing base, the legs cut out
    if (!body.view) return;
    for (std::size_t i = 0; i < c.frontLegs.size(); ++i) {
        const Leg& leg = c.frontLegs[i];
        const double up = typingLift(pet, i);
        for (const double y : {leg.y0 - 8 - up, leg.y1 - up}) {
            out.point(spritePoint(body, leg.x0, y));
            out.point(spritePoint(body, leg.x1, y));
        }
    }
}

}  // namespace

double gateShift(double ratio) {
    return std::clamp(0.375 * ratio, 0.5, 0.75);
}

FrameProbe probeFrame(const Pet& pet, const Motion& m, double ratio, ArtOutlines* outlines) {
    FrameProbe probe;
    probe.shift = gateShift(ratio);
    if (unmodelled(pet, m)) {
        probe.always = true;
        return probe;
    }
    const BodyPlace body = placeBody(pet, m, outlines);
    probe.key = std::to_string(static_cast<int>(pet.mode));
    probe.key += body.front ? "f" : pet.turn > 0 ? "r" : "l";
    probe.key += m.happy ? "h" : "-";
    Prober out(probe, ratio * pet.size);  // device pixels a point of the pet's drawing
    if (body.view) {
        probeBody(out, body);
        probeFlaps(out, pet, m, body);
        probeEyes(out, probe, pet, m, body);
    }
    probeShadow(out, pet, m);
    probeSleep(out, probe, pet, m);
    probeTyping(out, probe, pet, m, body);
    return probe;
}

bool differsVisibly(const FrameProbe& shown, const FrameProbe& now) {
    if (shown.always || now.always || shown.key != now.key ||
        shown.points.size() != now.points.size() || shown.alphas.size() != now.alphas.size())
        return true;
    for (std::size_t i = 0; i + 1 < now.points.size(); i += 2) {
        const double dx = now.points[i] - shown.points[i];
        const double dy = now.points[i + 1] - shown.points[i + 1];
        const double shift =
            now.letterPoints.contains(i / 2) ? kLetterSlack * now.shift : now.shift;
        if (dx * dx + dy * dy > shift * shift) return true;
    }
    for (std::size_t i = 0; i < now.alphas.size(); ++i) {
        const double fade = now.letterAlphas.contains(i) ? kLetterSlack * kGateAlpha : kGateAlpha;
        if (std::abs(now.alphas[i] - shown.alphas[i]) > fade) return true;
    }
    return false;
}

FrameKey keyOf(const Pet& pet, const FrameProbe& probe) {
    if (probe.always) return FrameKey{pet.t, probe, pet};
    return FrameKey{pet.t, probe, std::nullopt};
}

bool FrameGate::admit(const Pet& pet, double ratio) {
    return admit(probeFrame(pet, pet.motion(), ratio, outlines_));
}

bool FrameGate::admit(FrameProbe now) {
    if (shown_ && !differsVisibly(*shown_, now)) return false;
    shown_ = std::move(now);
    return true;
}

}  // namespace pets
