// The artwork store: loading and caching, slices, colour sampling, foot boxes and the
// conversion of artwork pixels into view points.
#include <gtest/gtest.h>

#include "render/art_store.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
const QColor kPixelDefault = QColor::fromRgbF(1.0f, 0.98f, 0.94f);
const QColor kPawDefault = QColor::fromRgbF(0.96f, 0.90f, 0.70f);

TEST(ArtStoreTest, KeepsDecodedImagesAndLooksForMissingOnesAgain) {
    ArtDir dir;
    ArtStore store(dir.path());
    EXPECT_EQ(store.art("front"), nullptr);
    EXPECT_EQ(store.art("front"), nullptr);
    EXPECT_EQ(store.imageCount(), 0u);

    dir.put("front", solid(8, 6, kRed));
    const QImage* img = store.art("front");
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->size(), QSize(8, 6));
    EXPECT_EQ(img->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(store.art("front"), img);
    EXPECT_EQ(store.imageCount(), 1u);
}

TEST(ArtStoreTest, UndecodableFilesAreNotCached) {
    ArtDir dir;
    QFile file(QString::fromStdString(dir.path()) + "/art/front.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a png");
    file.close();
    ArtStore store(dir.path());
    EXPECT_EQ(store.art("front"), nullptr);
    EXPECT_EQ(store.imageCount(), 0u);
}

TEST(ArtStoreTest, SlicesAreCutOnceAndIntersectedWithTheImage) {
    ArtStore store(std::string("."));
    QImage img = solid(20, 10, kRed);
    paintRect(img, QRect(0, 0, 3, 10), kGreen);

    const QImage* s = store.strip("a#0", img, 4, 6, 2, 8);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), QSize(6, 6));
    EXPECT_EQ(store.strip("a#0", img, 4, 6, 2, 8), s);
    // A band reaching over the top edge is cut shorter.
    EXPECT_EQ(store.strip("a#0", img, 4, 6, -3, 8)->size(), QSize(6, 8));
    // hstrip clamps into the image from the left, stays as wide as asked, and is one row
    // taller; its key holds the x asked for.
    const QImage* h = store.hstrip("a#1", img, -3, 10, 2, 4);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->size(), QSize(10, 5));
    EXPECT_EQ(h->pixelColor(0, 0), kGreen);
    EXPECT_NE(store.hstrip("a#1", img, 0, 10, 2, 4), h);
    EXPECT_EQ(store.sliceCount(), 4u);

    // A cut outside the image fails and caches nothing.
    EXPECT_EQ(store.strip("a#0", img, 30, 6, 2, 8), nullptr);
    EXPECT_EQ(store.strip("a#0", img, 4, 0, 2, 8), nullptr);
    EXPECT_EQ(store.sliceCount(), 4u);
}

TEST(ArtStoreTest, PixelAveragesTheAreaAroundThePoint) {
    ArtStore store(std::string("."));
    QImage img = solid(20, 20, Qt::transparent);
    paintRect(img, QRect(0, 0, 10, 20), QColor(200, 100, 50));
    struct Case {
        double x, y;
        QColor expected;
    };
    const Case cases[] = {
        {5, 10, QColor(200, 100, 50)},     // opaque
        {0.5, 0.5, QColor(200, 100, 50)},  // at the corner: a smaller, still opaque area
        {10, 10, kPixelDefault},           // half see-through: alpha 128 < 201
        {15, 10, kPixelDefault},           // see-through
        {50, 50, kPixelDefault},           // outside
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(store.pixel(img, c.x, c.y), c.expected, 1)) << c.x << "," << c.y;
}

TEST(ArtStoreTest, PawColourSamplesTheBellyOrTheSkinPatch) {
    // The belly point is (W × anchor, 0.7 H) = (10, 14); the skin patch's centre (4, 4).
    QImage front = solid(20, 20, QColor(90, 90, 90));
    paintRect(front, QRect(8, 12, 4, 4), kRed);
    paintRect(front, QRect(2, 2, 4, 4), kGreen);
    ArtDir dir;
    dir.put("front", front);

    Char plain = plainChar();
    plain.skin = plain.eyeFill = {2, 2, 4, 4};
    Char patched = plainChar();
    patched.id = "patched";
    patched.skin = {2, 2, 4, 4};
    patched.eyeFill = {2, 2, 4, 5};
    Char missing = plainChar();
    missing.id = "missing";
    missing.front = "nowhere";

    ArtStore store(dir.path());
    EXPECT_TRUE(near(store.pawColor(plain), kRed, 1));
    EXPECT_TRUE(near(store.pawColor(patched), kGreen, 1));
    EXPECT_TRUE(near(store.pawColor(missing), kPawDefault, 1));
}

TEST(ArtStoreTest, FootBoxIsTheOpaqueBoundsOfTheLegPiece) {
    ArtDir dir;
    QImage foot = solid(40, 30, Qt::transparent);
    paintRect(foot, QRect(10, 5, 11, 11), kRed);  // columns and rows 10 … 20 and 5 … 15
    dir.put("foot", foot);
    dir.put("clear", solid(40, 30, Qt::transparent));
    ArtStore store(dir.path());

    const Leg own{1, 2, 5, 9, 0};
    Leg piece = own;
    piece.piece = "foot";
    Leg clear = own;
    clear.piece = "clear";
    const auto same = [](Rect a, Rect b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    EXPECT_TRUE(same(store.footBox(own), {1, 2, 4, 7}));
    EXPECT_TRUE(same(store.footBox(piece), {10, 5, 10, 10}));
    EXPECT_TRUE(same(store.footBox(clear), {1, 2, 4, 7}));
}

TEST(ArtStoreTest, ArtworkPixelsBecomePointsFromTheAnchorAndTheGround) {
    ArtDir dir;
    dir.put("front", solid(200, 400, kRed));  // drawn 100 points tall: 0.25 points a pixel
    ArtStore store(dir.path());
    Char c = plainChar();

    const Vec2 bottomAnchor = store.px2pt(c, 100, 400);
    EXPECT_DOUBLE_EQ(bottomAnchor.x, 0);
    EXPECT_DOUBLE_EQ(bottomAnchor.y, 0);
    const Vec2 top = store.px2pt(c, 120, 0);
    EXPECT_DOUBLE_EQ(top.x, 5);
    EXPECT_DOUBLE_EQ(top.y, 100);
    EXPECT_EQ(store.frontPixelHeight(c), 400);

    // Paws: ±0.15 h without two legs, else the middle of each foot's bottom.
    EXPECT_DOUBLE_EQ(store.pawX(c, 0), -15);
    EXPECT_DOUBLE_EQ(store.pawX(c, 1), 15);
    c.frontLegs = {Leg{40, 300, 80, 400, 0}, Leg{120, 300, 180, 400, 0}};
    EXPECT_DOUBLE_EQ(store.pawX(c, 0), -10);
    EXPECT_DOUBLE_EQ(store.pawX(c, 1), 12.5);

    c.front = "nowhere";
    const Vec2 none = store.px2pt(c, 120, 0);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_EQ(store.frontPixelHeight(c), std::nullopt);
}

TEST(ArtStoreTest, WalkSpeedReadsTheFrontArtworkHeight) {
    ArtDir dir;
    dir.put("front", solid(10, 500, kRed));
    ArtStore store(dir.path());
    Char c = plainChar();
    c.sideLegs = {Leg{0, 0, 1, 1, 0}};
    Pet pet = makePet(c);
    attachArtwork(pet, store);
    EXPECT_DOUBLE_EQ(pet.walkSpeed(), 20 * 4.4 * (100.0 / 500 * 1.5));
}

}  // namespace
}  // namespace pets::testing
