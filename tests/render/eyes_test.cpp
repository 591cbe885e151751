// The eyes of a 100 × 100 pixel front drawn 100 points tall: a white eye of radius 20 at
// (50, 40) with a dark pupil of radius 6, on tan skin; a purple patch serves as the lid's skin
// and a yellow one as an alternative eye fill.
#include <gtest/gtest.h>

#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

const QColor kSkin(200, 150, 100), kWhite(255, 255, 255), kDark(20, 20, 20);
const QColor kPurple(128, 0, 128), kYellow(255, 255, 0), kGreen(0, 255, 0);

QImage eyeArt() {
    QImage img = solid(100, 100, kSkin);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(50, 40), 20, 20);
    p.setBrush(kDark);
    p.drawEllipse(QPointF(50, 40), 6, 6);
    p.fillRect(QRect(80, 80, 10, 10), kPurple);
    p.fillRect(QRect(85, 5, 6, 6), kYellow);
    return img;
}

Char eyeChar() {
    Char c = plainChar();
    c.eyes = {PupilCfg{{50, 40, 20, 20}, 50, 40, 7, 7, 0, 0, 0}};
    c.eyeFill = {36, 38, 4, 4};  // plain eye white
    c.skin = {80, 80, 10, 10};
    c.gazeMX = 7;
    c.gazeMY = 5;
    return c;
}

QImage eyes(const Char& c, const Motion& m, double gazeX, double gazeY) {
    Pet pet = makePet(c);
    pet.gazeX = gazeX;
    pet.gazeY = gazeY;
    return frontBody(c, eyeArt(), m, &pet);
}

QImage painted() {
    Char c = eyeChar();
    c.eyes.clear();
    return frontBody(c, eyeArt(), Motion{});
}

TEST(EyesTest, TheGazeMovesThePupilAndCoversItsPaintedPlace) {
    struct Case {
        const char* cover;
        std::optional<Rect> fill;
        std::optional<RGBc> fillColor;
        QColor expected;
    };
    const Case cases[] = {
        {"eye fill", std::nullopt, std::nullopt, kWhite},
        {"own fill", Rect{85, 5, 6, 6}, std::nullopt, kYellow},
        {"colour", Rect{85, 5, 6, 6}, RGBc{0, 255, 0}, kGreen},
    };
    for (const Case& k : cases) {
        Char c = eyeChar();
        c.eyes[0].fill = k.fill;
        c.eyes[0].fillColor = k.fillColor;
        const QImage right = eyes(c, Motion{}, 1, 0);
        EXPECT_TRUE(near(spriteColor(right, 60, 40), kDark)) << k.cover;  // 7 to the right
        EXPECT_FALSE(near(spriteColor(right, 65, 40), kDark, 60)) << k.cover;
        EXPECT_TRUE(near(spriteColor(right, 45, 40), k.expected)) << k.cover;  // covered
    }
    const QImage up = eyes(eyeChar(), Motion{}, 0, 1);
    EXPECT_TRUE(near(spriteColor(up, 50, 33), kDark));  // 5 up
    EXPECT_TRUE(near(spriteColor(up, 50, 44), kWhite));
}

TEST(EyesTest, OpenEyesStayAsPaintedBelowTheThresholds) {
    Motion lid3;
    lid3.lid = 0.03;
    EXPECT_TRUE(blank(difference(eyes(eyeChar(), Motion{}, 0.01, -0.02), painted())));
    EXPECT_TRUE(blank(difference(eyes(eyeChar(), lid3, 1, 1), painted())));
    Motion lid31;
    lid31.lid = 0.031;
    EXPECT_FALSE(blank(difference(eyes(eyeChar(), lid31, 0, 0), painted())));
}

TEST(EyesTest, ClosedLidsCoverTheEyeWithSkinAndAnOutline) {
    Motion closed;
    closed.lid = 1;
    const QImage frame = eyes(eyeChar(), closed, 1, 0);
    for (double y : {18.0, 40.0, 57.0})
        EXPECT_TRUE(near(spriteColor(frame, 50, y), kPurple)) << y;
    EXPECT_TRUE(near(spriteColor(frame, 50, 15), kSkin));  // beyond the eye grown by 3
    // The lid's edge sags through ey + 0.55 ry = 51.
    EXPECT_LT(spriteColor(frame, 50, 52).value(), 40);
}

// The edge rests at 51 from lid 0.74 on; the eye below it (down to 60) must not show then,
// while a half-closed lid still shows the lower half.
TEST(EyesTest, FromThreeQuartersClosedTheEyeIsTheLidsOutlineAlone) {
    for (double a : {0.75, 0.8, 0.9, 0.97, 1.0}) {
        Motion m;
        m.lid = a;
        const QImage frame = eyes(eyeChar(), m, 0, 0);
        for (const QPointF p : {QPointF(50, 56), QPointF(50, 59), QPointF(40, 55), QPointF(61, 54)})
            EXPECT_TRUE(near(spriteColor(frame, p.x(), p.y()), kPurple)) << a << " at " << p.y();
        EXPECT_LT(spriteColor(frame, 50, 52).value(), 40) << a;
    }
    Motion half;
    half.lid = 0.5;
    const QImage frame = eyes(eyeChar(), half, 0, 0);
    EXPECT_TRUE(near(spriteColor(frame, 50, 56), kWhite));
    EXPECT_TRUE(near(spriteColor(frame, 40, 52), kWhite));
}

TEST(EyesTest, HappyEyesAreArchesWhateverTheLidAndGaze) {
    Motion happy;
    happy.happy = true;
    const QImage frame = eyes(eyeChar(), happy, 1, 0);
    EXPECT_LT(spriteColor(frame, 50, 36.5).value(), 40);  // the arch's top
    EXPECT_TRUE(near(spriteColor(frame, 50, 44), kPurple));
    EXPECT_TRUE(near(spriteColor(frame, 60, 52), kPurple));
}

TEST(EyesTest, TheBlushLiesUnderTheLid) {
    Motion m;
    m.lid = 1;
    m.blush = 1;
    const QImage frame = eyes(eyeChar(), m, 0, 0);
    const QColor blush = spriteColor(frame, 50, 70);
    EXPECT_TRUE(near(blush, QColor(221, 137, 115), 6)) << blush.name().toStdString();
    EXPECT_TRUE(near(spriteColor(frame, 50, 61), kPurple));
}

}  // namespace
}  // namespace pets::testing
