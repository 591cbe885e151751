// One frame: where the body stands, which view is drawn, the shadow, the layer gates, the
// lying body, the caches across frames and the frame image at a device pixel ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "character/builtin_chars.h"
#include "render/color.h"
#include "render/frame_renderer.h"
#include "render/ink_bounds.h"
#include "render/painter.h"
#include "render/sprite.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kBlue(0, 0, 255), kYellow(255, 255, 0);
const QColor kCyan(0, 255, 255), kMagenta(255, 0, 255);

// Front: four coloured quarters, 100 × 100 pixels (one point a pixel for h = 100). Side:
// cyan on the left, magenta on the right, drawn 1.5 points a pixel (sideRel).
struct Views {
    // Members are initialised in the order they are declared, so the store gets its path while the
    // directory is still empty and the pictures are written only afterwards. That works because
    // the store looks for a picture when a frame asks for it, not when it is constructed.
    Views() {
        dir.put("front", quarters(100, 100, kRed, kGreen, kBlue, kYellow));
        dir.put("side", quarters(100, 100, kCyan, kMagenta, kCyan, kMagenta));
    }
    // Must stay above the store, whose initialiser calls dir.path().
    ArtDir dir;
    ArtStore store{dir.path()};
    Pet pet = makePet();
};

TEST(FrameTest, RestFrameShowsTheArtworkUprightOnTheGroundLine) {
    Views v;
    const QImage frame = paintFrame([&](Canvas& g) { Painter::draw(g, v.pet, v.store); });
    EXPECT_EQ(inkBoxInPoints(frame, 128), QRectF(120, 22, 100, 100));
    EXPECT_TRUE(near(colorAt(frame, 130, 110), kRed));
    EXPECT_TRUE(near(colorAt(frame, 210, 110), kGreen));
    EXPECT_TRUE(near(colorAt(frame, 130, 30), kBlue));
    EXPECT_TRUE(near(colorAt(frame, 210, 30), kYellow));
}

TEST(FrameTest, TurningSwitchesToTheSideViewAtHalfAndMirrorsItForPositiveTurns) {
    struct Case {
        double turn;
        double width;
        double height;
        QColor left;  // colour just inside the left edge
    };
    const Case cases[] = {
        {0, 100, 100, kRed},    {0.499, 100 * (1 - 0.499 * 0.499 * (3 - 2 * 0.499)), 100, kRed},
        {-0.5, 75, 150, kCyan}, {0.5, 75, 150, kMagenta},
        {-1, 150, 150, kCyan},  {1, 150, 150, kMagenta},
    };
    for (const Case& c : cases) {
        Views v;
        v.pet.turn = c.turn;
        const QImage frame = paintFrame([&](Canvas& g) { Painter::draw(g, v.pet, v.store); });
        const QRectF ink = inkBoxInPoints(frame, 128);
        EXPECT_NEAR(ink.width(), c.width, 1) << c.turn;
        EXPECT_NEAR(ink.height(), c.height, 1) << c.turn;
        EXPECT_NEAR(ink.center().x(), kPetCx, 1) << c.turn;
        EXPECT_TRUE(near(colorAt(frame, ink.left() + 3, 100), c.left)) << c.turn;
    }
}

TEST(FrameTest, DrawingLeavesThePainterAsItFoundIt) {
    Views v;
    QImage img(kWinW, kWinH, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    Canvas g(p, kWinH);
    // The state is recorded after the Canvas is made, so whatever the canvas itself sets on the
    // painter belongs to the state that must come back.
    const QTransform transform = p.worldTransform();
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    const QFont font = p.font();
    // All poses share one painter that is not reset between them, so state left behind by one pose
    // can make the following ones fail too; the first pose reported is the one to look at.
    for (const char* pose : {"music", "eat", "love", "think", "ponder"}) {
        Pet pet = makePet();
        pet.startPose(pose, false);
        pet.poseT = 1;
        // Above the keyboard's threshold of 0.02, so the keyboard is drawn along with the pose's
        // own effects.
        pet.typingA = 0.5;
        Painter::draw(g, pet, v.store);
        EXPECT_EQ(p.worldTransform(), transform) << pose;
        EXPECT_EQ(p.pen(), pen) << pose;
        EXPECT_EQ(p.brush(), brush) << pose;
        EXPECT_EQ(p.font(), font) << pose;
        EXPECT_EQ(p.opacity(), 1) << pose;
        EXPECT_FALSE(p.hasClipping()) << pose;
        EXPECT_TRUE(p.testRenderHint(QPainter::Antialiasing)) << pose;
    }
}

TEST(FrameTest, ShadowNarrowsWithLiftDownToHalfItsWidth) {
    ArtDir dir;
    ArtStore store(dir.path());
    const Pet pet = makePet();
    struct Case {
        double lift, shadow, width;
    };
    for (const Case& c : {Case{0, 1, 62}, Case{55, 1, 46.5}, Case{110, 1, 31}, Case{300, 1, 31},
                          Case{0, 0.5, 31}}) {
        Motion m;
        m.lift = c.lift;
        m.shadow = c.shadow;
        const QRectF ink = inkBoxInPoints(composeFrame(pet, m, store));
        EXPECT_NEAR(ink.width(), c.width, 1.5) << c.lift;
        EXPECT_NEAR(ink.center().x(), kPetCx, 1);
    }
    Motion none;
    none.shadow = 0;
    EXPECT_TRUE(blank(composeFrame(pet, none, store)));
}

// The shadow, drawn from a picture of the grounded one narrowed, is the ellipse of its own
// width within 6 of 255 levels (the shadow's alpha is at most 41; the picture's antialiased
// ends are resampled), at ratios 1 and 2.
TEST(FrameTest, TheShadowIsTheEllipseOfItsWidth) {
    ArtDir dir;
    ArtStore store(dir.path());
    const Pet pet = makePet();
    for (const double ratio : {1.0, 2.0}) {
        for (const auto& [lift, shadow] :
             {std::pair{0.0, 1.0}, std::pair{37.3, 0.7}, std::pair{110.0, 0.4}}) {
            Motion m;
            m.lift = lift;
            m.shadow = shadow;
            const QImage drawn = paintFrame(
                [&](Canvas& g) { Painter::compose(g, pet, m, store, kPetCx, kGroundY); }, ratio);
            // The shadow amount scales both the width here and the alpha below. For a lift of 37.3
            // and an amount of 0.7 the width is about 0.830 × 62 × 0.7 = 36 points.
            const double w = (1 - std::min(lift / 220, 0.5)) * 62 * shadow;
            const QImage ellipse = paintFrame(
                [&](Canvas& g) {
                    g.fillEllipse(QRectF(kPetCx - w / 2, kGroundY - 5, w, 11),
                                  rgba(0.25, 0.30, 0.40, 0.16 * shadow));
                },
                ratio);
            EXPECT_FALSE(blank(drawn)) << ratio << " " << lift;
            EXPECT_EQ(firstDifference(drawn, ellipse, 6), std::nullopt) << ratio << " " << lift;
        }
    }
}

TEST(FrameTest, LayersAreGatedStrictlyAboveTheirThresholds) {
    ArtDir dir;
    ArtStore store(dir.path());
    struct Case {
        const char* layer;
        // A plain function pointer is enough because the setters below capture nothing; each
        // writes its value to the motion or to the pet.
        void (*set)(Motion&, Pet&, double);
        double threshold;
        double above;
    };
    // With no artwork and no shadow a frame is blank unless the layer under test draws. The
    // pillow's upper value of 0.3 stays below 0.5, where the blanket starts, so the pillow has to
    // make the ink by itself.
    const Case cases[] = {
        {"pillow", [](Motion& m, Pet&, double v) { m.bed = v; }, 0.01, 0.3},
        {"hearts", [](Motion& m, Pet&, double v) { m.hearts = v; }, 0.01, 0.5},
        {"notes", [](Motion& m, Pet&, double v) { m.notes = v; }, 0.01, 1},
        {"!", [](Motion& m, Pet&, double v) { m.bang = v; }, 0.01, 1},
        {"?", [](Motion& m, Pet&, double v) { m.question = v; }, 0.01, 1},
        {"icon",
         [](Motion& m, Pet&, double v) {
             m.icon = "💭";
             m.iconA = v;
         },
         0.01, 0.5},
        {"keyboard", [](Motion&, Pet& p, double v) { p.typingA = v; }, 0.02, 0.5},
    };
    for (const Case& c : cases) {
        for (const bool above : {false, true}) {
            Pet pet = makePet();
            Motion m = noShadow();
            // The lower case is the threshold itself, not a value beneath it: a gate written with
            // >= instead of > would draw there and fail.
            c.set(m, pet, above ? c.above : c.threshold);
            EXPECT_EQ(blank(composeFrame(pet, m, store)), !above) << c.layer << " " << above;
        }
    }
    // The icon layer needs a text as well as an amount, so full opacity without a text draws
    // nothing.
    Pet pet = makePet();
    Motion m = noShadow();
    m.iconA = 1;
    EXPECT_TRUE(blank(composeFrame(pet, m, store))) << "icon without text";
}

TEST(FrameTest, BlanketShowsFromHalfTheBedAmount) {
    ArtDir dir;
    ArtStore store(dir.path());
    const Pet pet = makePet();
    const QPointF blanketOnly(kPetCx + 40, kGroundY + 20);  // right of the pillow
    // At 0.5 the blanket is still invisible. At 0.6 its alpha is 0.97 × 1.5 × 0.1 / 0.35, about
    // 0.416 or 106 of 255, and at 1 it has levelled off at 0.97, about 247.
    for (const auto& [bed, alpha] :
         {std::pair{0.5, 0.0}, std::pair{0.6, 0.97 * 1.5 * 0.1 / 0.35}, std::pair{1.0, 0.97}}) {
        Motion m = noShadow();
        m.bed = bed;
        EXPECT_NEAR(alphaAt(composeFrame(pet, m, store), blanketOnly.x(), blanketOnly.y()),
                    255 * alpha, 2)
            << bed;
    }
}

// The halo follows the head in every facing; the other effects show only facing the front.
TEST(FrameTest, PoseEffectsShowOnlyFacingTheFrontButTheHalo) {
    ArtDir dir;
    // A fully transparent front leaves no ink of its own, so a frame that is not blank proves that
    // the effect was drawn.
    dir.put("front", solid(100, 100, Qt::transparent));
    ArtStore store(dir.path());
    Char c = plainChar();
    c.haloPx = Oval{50, 10, 30, 10};
    struct Case {
        const char* pose;
        double turn;
        bool drawn;
    };
    // The turns lie on either side of the limit for facing the front: 0.04 still counts as the
    // front and -0.05 no longer does.
    for (const Case& k : {Case{"music", 0.04, true}, Case{"music", -0.05, false},
                          Case{"halo", 0.04, true}, Case{"halo", -0.05, true}}) {
        Pet pet = makePet(c);
        pet.startPose(k.pose, false);
        pet.poseT = 1.3;
        pet.turn = k.turn;
        EXPECT_EQ(blank(composeFrame(pet, noShadow(), store)), !k.drawn) << k.pose << k.turn;
    }
}

TEST(FrameTest, LyingBodyTurnsOntoThePillowSide) {
    Views v;
    Motion m = noShadow();
    m.bed = 1;
    const QImage frame = paintFrame([&](Canvas& g) {
        Painter::sprite(g, v.store, {v.pet.c().front, true, 1, false, 1}, v.pet.c(), m, v.pet,
                        kPetCx, kGroundY);
    });
    // Shifted right by h/2 and up by h × (0.5 bodyW + 0.02), turned 1.42 rad to the left.
    const double h = 100;
    const QPointF origin(kPetCx + 0.5 * h, kGroundY + h * (0.5 * 0.85 + 0.02));
    const auto place = [&](double px, double py) {
        const double x = px - 50, y = 100 - py;
        return origin + QPointF(x * std::cos(1.42) - y * std::sin(1.42),
                                x * std::sin(1.42) + y * std::cos(1.42));
    };
    const struct {
        double px, py;
        QColor color;
    } points[] = {{25, 25, kRed}, {75, 25, kGreen}, {25, 75, kBlue}, {75, 75, kYellow}};
    for (const auto& q : points) {
        const QPointF p = place(q.px, q.py);
        EXPECT_TRUE(near(colorAt(frame, p.x(), p.y()), q.color)) << q.px << "," << q.py;
    }
    // The head lies left of the anchor; the blanket is drawn over the body.
    EXPECT_LT(place(50, 0).x(), kPetCx);
    const QPointF belly = place(25, 75);
    const QColor covered = colorAt(composeFrame(v.pet, m, v.store), belly.x(), belly.y());
    EXPECT_TRUE(near(covered, QColor(184, 206, 245), 12)) << covered.name().toStdString();
}

// A front with two flaps (one of each kind), two legs and an eye.
Char richChar() {
    Char c = plainChar();
    c.frontFlaps = {Flap{5, 10, 30, 40, 5, 30, 8, 0, 5},
                    Flap{60, 10, 95, 30, 10, 30, 6, 1, 4, true}};
    c.frontLegs = {Leg{30, 80, 48, 100, 0}, Leg{52, 80, 70, 100, std::numbers::pi}};
    c.eyes = {PupilCfg{{50, 50, 10, 10}, 50, 50, 4, 4, 0, 0, 0}};
    c.eyeFill = {45, 42, 2, 2};
    c.skin = {10, 60, 10, 10};
    return c;
}

TEST(FrameTest, ASteadyAnimationCutsNoSlicesAfterItsFirstFrame) {
    ArtDir dir;
    dir.put("front", quarters(100, 100, kRed, kGreen, kBlue, kYellow));
    ArtStore store(dir.path());
    Pet pet = makePet(richChar());
    std::size_t slices = 0;
    for (int frame = 0; frame < 40; ++frame) {
        pet.t = frame / 60.0;
        // Gaze, leg phase, gain and lid all change from frame to frame, yet the slice count must
        // stay that of frame 0. A slice cut to fit one of these animated values would add entries
        // to the cache as the animation runs.
        pet.gazeX = std::sin(frame * 0.3);
        Motion m;
        m.legAmt = 0.5;
        m.legPhase = frame * 0.4;
        m.gain = 1 + frame % 3;
        m.lid = frame % 10 == 0 ? 0.8 : 0;
        composeFrame(pet, m, store);
        if (frame == 0) slices = store.sliceCount();
    }
    // Guards the equality below, which would also hold if nothing were ever sliced.
    EXPECT_GT(slices, 10u);
    EXPECT_EQ(store.sliceCount(), slices);
    EXPECT_EQ(store.imageCount(), 1u);
}

TEST(FrameTest, AMissingSideViewIsLookedForInEveryFrame) {
    ArtDir dir;
    ArtStore store(dir.path());
    Pet pet = makePet();
    pet.turn = -1;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(blank(composeFrame(pet, noShadow(), store)));
    // A failed lookup must leave no entry behind. If the store remembered the miss, the side view
    // written next would not be found and the last frame would stay blank.
    EXPECT_EQ(store.imageCount(), 0u);
    dir.put("side", solid(100, 100, kCyan));
    EXPECT_FALSE(blank(composeFrame(pet, noShadow(), store)));
}

TEST(FrameTest, FrameImagesAreReusedAndKeepTheArtworkResolution) {
    // One-pixel columns, black and white, 200 pixels drawn 100 points tall.
    QImage columns(200, 200, QImage::Format_ARGB32);
    for (int x = 0; x < 200; ++x)
        paintRect(columns, QRect(x, 0, 1, 200), x % 2 ? Qt::white : Qt::black);
    ArtDir dir;
    dir.put("front", columns);
    ArtStore store(dir.path());
    Pet pet = makePet();

    QImage image;
    for (const double ratio : {1.0, 2.0}) {
        renderFrame(image, pet, store, ratio);
        // constBits() does not detach the image, so equal addresses mean that the second render at
        // the same ratio wrote into the same buffer.
        const uchar* bits = image.constBits();
        renderFrame(image, pet, store, ratio);
        EXPECT_EQ(image.constBits(), bits) << ratio;
        EXPECT_EQ(image.size(), QSize(340, 380) * ratio);
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    }
    // At ratio 2 a device pixel is an artwork pixel: the columns stay distinct.
    const int row = static_cast<int>((380 - 70) * 2);
    int sharp = 0;
    // The body covers device columns 240 to 440, and the range stays 10 inside on both sides. Of
    // the 180 neighbouring pairs more than 170 must jump by over 200 grey levels; artwork reduced
    // to 100 pixels and enlarged again would blur the columns to grey.
    for (int x = 250; x < 430; ++x)
        sharp += std::abs(qGray(image.pixel(x, row)) - qGray(image.pixel(x + 1, row))) > 200;
    EXPECT_GT(sharp, 170);
}

// The whole pet scales with its size about its ground point, and a large pet is drawn from the
// artwork at the resolution it needs: at ratio 2 the large pet (1.5) is, pixel for pixel, the
// medium pet on a screen of ratio 3, not a medium frame stretched.
TEST(FrameTest, APetsSizeScalesItsFrameAboutTheGroundAndDrawsItSharp) {
    ArtStore store(std::string(PETS_RESOURCES_DIR) + "/nuonuo");
    Pet pet(nuonuoChar(), std::make_shared<FakeRandom>());
    attachArtwork(pet, store);
    pet.step(1.0 / 60);
    pet.typingA = 1;  // the keyboard and paws too
    QImage image;
    for (const double ratio : {1.0, 2.0}) {
        renderFrame(image, pet, store, ratio);
        const QRectF medium = QRectF(inkBounds(image));
        for (const double size : {0.75, 1.5}) {
            Pet sized = pet;
            sized.size = size;
            renderFrame(image, sized, store, ratio);
            EXPECT_EQ(image.size(), QSize(static_cast<int>(std::ceil(340 * size * ratio)),
                                          static_cast<int>(std::ceil(380 * size * ratio))));
            EXPECT_EQ(image.devicePixelRatio(), ratio);
            // The medium ink, scaled about the ground point (device pixels, y down).
            const QPointF ground(kPetCx * ratio, (kWinH - kGroundY) * ratio);
            const QRectF expected((medium.topLeft() - ground) * size + ground * size,
                                  medium.size() * size);
            const QRectF ink = QRectF(inkBounds(image));
            const double slack = 2 * ratio;  // antialiased edges
            EXPECT_NEAR(ink.left(), expected.left(), slack) << ratio << " " << size;
            EXPECT_NEAR(ink.right(), expected.right(), slack) << ratio << " " << size;
            EXPECT_NEAR(ink.top(), expected.top(), slack) << ratio << " " << size;
            EXPECT_NEAR(ink.bottom(), expected.bottom(), slack) << ratio << " " << size;
        }
    }

    Pet large = pet;
    large.size = 1.5;
    QImage largeAt2;
    QImage mediumAt3;
    renderFrame(largeAt2, large, store, 2);
    renderFrame(mediumAt3, pet, store, 3);
    ASSERT_EQ(largeAt2.size(), mediumAt3.size());
    int differ = 0;
    int inked = 0;
    for (int y = 0; y < largeAt2.height(); ++y) {
        for (int x = 0; x < largeAt2.width(); ++x) {
            const QRgb a = largeAt2.pixel(x, y);
            const QRgb b = mediumAt3.pixel(x, y);
            inked += qAlpha(b) > 0;
            differ += std::abs(qAlpha(a) - qAlpha(b)) > 8 || std::abs(qRed(a) - qRed(b)) > 8 ||
                      std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8;
        }
    }
    EXPECT_GT(inked, 100000);
    EXPECT_LT(differ, inked / 1000) << differ << " of " << inked << " inked pixels differ";
}

}  // namespace
}  // namespace pets::testing
