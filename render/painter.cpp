/*
 * Builds a frame by painting its layers from back to front on one canvas. draw() takes the motion
 * record once and hands it to compose(), so all the layers agree on the same instant. Each layer
 * is skipped while its amount is near zero, and the order of the calls is what decides which layer
 * covers which. The body view is worked out once too, and the sprite, the paws' condition and the
 * halo share it.
 */
#include "render/painter.h"

#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "pet/math.h"
#include "pet/pet.h"
#include "pet/pose_table.h"
#include "render/bed.h"
#include "render/color.h"
#include "render/keyboard.h"
#include "render/overlays.h"
#include "render/placement.h"
#include "render/pose_effects.h"
#include "render/props.h"
#include "render/sprite.h"

namespace pets::Painter {

namespace {

// Narrower as the body rises: half width from a lift of 110 points. Drawn from a picture
// of the shadow on the ground narrowed about its centre (a narrowed ellipse is the narrower
// ellipse).
void shadow(Canvas& g, ArtStore& store, const Motion& m, double h, double cx, double groundY) {
    // Written as a negated comparison, the test below also turns away a width that is not a
    // number.
    const ShadowPlace place = shadowOf(m, h);
    if (!(place.grounded > 0)) return;
    const QRectF full(cx - place.grounded / 2, groundY - 5, place.grounded, 11);
    // The leftmost factor applies first: move cx to 0, narrow, move back. With cx = 100 and a
    // narrowing of 0.5, x = 130 goes to 30, 15 and then 115, so the centre stays put.
    const QTransform narrowed = QTransform::fromTranslate(-cx, 0) *
                                QTransform::fromScale(place.narrowing, 1) *
                                QTransform::fromTranslate(cx, 0);
    const QColor color = rgba(0.25, 0.30, 0.40, place.alpha);
    store.still(
        g, "shadow", full.adjusted(-1, -1, 1, 1), [&](Canvas& at) { at.fillEllipse(full, color); },
        narrowed);
}

// The halo follows the head in every facing; the other effects are drawn facing front only.
void poseEffects(Canvas& g, ArtStore& store, const Pet& pet, const Motion& m, const BodyView& view,
                 double cx, double base) {
    if (pet.mode != Mode::pose) return;
    const PoseInfo* pose = findPose(pet.poseName);
    // A pose name that is not in the table gives no effect rather than a null access.
    const PoseEffect effect = pose ? pose->effect : PoseEffect::none;
    if (effect == PoseEffect::halo) haloFX(g, store, pet.c(), m, pet, view, cx, base);
    if (!(std::abs(pet.turn) < 0.05)) return;
    if (effect == PoseEffect::zap) zapFX(g, store, pet.c(), m, pet, cx, base);
    if (effect == PoseEffect::headphones) headphones(g, pet.c(), m, pet, cx, base);
}

}  // namespace

void draw(Canvas& g, const Pet& pet, ArtStore& store, double cx, double groundY) {
    const Motion m = pet.motion();
    compose(g, pet, m, store, cx, groundY);
}

void compose(Canvas& g, const Pet& pet, const Motion& m, ArtStore& store, double cx,
             double groundY) {
    const Char& c = pet.c();
    const double h = c.heightPt;
    g.save();  // the painters' colours and line settings stay inside the frame
    shadow(g, store, m, h, cx, groundY);
    if (m.bed > 0.01) pillow(g, store, c, m.bed, cx, groundY);
    if (pet.typingA > 0.02) keyboard(g, store, c, pet, cx, groundY);
    const BodyView view = bodyView(pet);
    sprite(g, store, view, c, m, pet, cx, groundY);
    // The blanket starts once the pet is half laid down and is fully drawn from a bed amount of
    // 0.85; at 0.675 it is halfway.
    if (m.bed > 0.5) blanket(g, store, c, clamp((m.bed - 0.5) / 0.35, 0, 1), cx, groundY);
    if (m.zzz) zzz(g, store, pet.t, sleepOrigin(m, h, cx, groundY));

    // The overlays start just above the head and rise with the body's lift, but their x stays on
    // cx and leaves out the sideways shift m.dx.
    const double topY = 1.02 * h + groundY + m.lift;
    if (m.hearts > 0.01) hearts(g, c, pet.t, cx, topY, m.hearts);
    if (m.notes > 0.01) notes(g, store, c, pet.t, cx, topY);
    if (m.bang > 0.01)
        mark(g, store, QStringLiteral("!"), rgba(0.95, 0.35, 0.30), pet.t, cx, topY, m.bang);
    // iconA only switches the icon on; icon() takes no opacity.
    if (m.iconA > 0.01 && !m.icon.empty()) icon(g, store, m.icon, pet.t, cx + 0.28 * h, topY - 6);
    // The paws come after the sprite so that they lie over the body. Characters with two or more
    // front legs are left out, as typingLegs() has their own legs raised over the keys.
    if (view.front && pet.typingA > 0.02 && c.frontLegs.size() <= 1)
        paws(g, store, c, pet, m, cx, groundY);
    props(g, c, pet, m, cx, groundY);
    // The lift is already added to the base given here, while props() gets the bare ground line
    // and the motion.
    poseEffects(g, store, pet, m, view, cx, groundY + m.lift);
    if (m.question > 0.01)
        mark(g, store, QStringLiteral("?"), rgba(0.30, 0.50, 0.90), pet.t, cx + 18, topY,
             m.question);
    g.restore();
}

}  // namespace pets::Painter
