// Artwork that is damaged on disk: empty, not a PNG, cut off in the header or half way. The
// store never keeps what it cannot decode, whole frames of every kind still render, and a file
// put right is picked up.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "pet/pose_table.h"
#include "render/frame_renderer.h"
#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

QByteArray pngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void writeRaw(const ArtDir& dir, const std::string& name, const QByteArray& bytes) {
    QFile file(QString::fromStdString(dir.path() + "/art/" + name + ".png"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(BadArtwork, DamagedFilesAreNeverCachedAndFramesStillRender) {
    const QByteArray png = pngBytes(solid(60, 80, QColor(200, 120, 90)));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    for (const Case& tc : {Case{"empty", {}}, Case{"not a png", "GIF89a garbage"},
                           Case{"cut in the header", png.left(20)},
                           Case{"cut half way", png.left(png.size() / 2)}}) {
        ArtDir dir;
        writeRaw(dir, "front", tc.bytes);
        writeRaw(dir, "side", tc.bytes);
        ArtStore store(dir.path());
        const QImage* front = store.art("front");
        if (front) {
            EXPECT_EQ(front->size(), QSize(60, 80)) << tc.what;  // decoded as far as it goes
        } else {
            EXPECT_EQ(store.imageCount(), 0u) << tc.what;
        }

        Pet pet(plainChar(), std::make_shared<FakeRandom>());
        QImage frame;
        for (const char* pose : {"hop", "roll", "music", "eat", "halo"}) {
            pet.startPose(pose, false);
            pet.step(poseDuration(pose) / 2);
            renderFrame(frame, pet, store, 1);
        }
        for (const double turn : {-1.0, 1.0}) {
            pet.setIdle();
            pet.turn = turn;
            pet.keystroke();
            pet.step(0.1);
            renderFrame(frame, pet, store, 2);
        }
        pet.toggleSleep();
        pet.step(1);
        renderFrame(frame, pet, store, 1);
        EXPECT_FALSE(frame.isNull()) << tc.what;

        writeRaw(dir, "front", png);  // repaired: picked up on the next look
        ASSERT_NE(store.art("front"), nullptr) << tc.what;
        EXPECT_EQ(store.art("front")->size(), QSize(60, 80)) << tc.what;
    }
}

// The rows of `frame` (device pixels) that hold anything at least half opaque.
int paintedRows(const QImage& frame) {
    int first = -1;
    int last = -1;
    const QImage argb = frame.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) < 128) continue;
            if (first < 0) first = y;
            last = y;
            break;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

// Without its front image a pet turned aside draws its side image at the size the front would
// give it (heightPt × sideRel points tall), not one point per pixel of the character's height.
TEST(BadArtwork, AMissingFrontDrawsTheSideAtItsSize) {
    ArtDir dir;
    dir.put("side", solid(60, 80, QColor(200, 120, 90)));
    ArtStore store(dir.path());
    const Char c = plainChar();
    Pet pet(c, std::make_shared<FakeRandom>());
    pet.turn = 1;
    pet.turnTarget = 1;
    pet.step(0.01);
    QImage frame;
    renderFrame(frame, pet, store, 1);
    const int rows = paintedRows(frame);
    EXPECT_GT(rows, 0.8 * c.heightPt * c.sideRel);
    EXPECT_LT(rows, 1.2 * c.heightPt * c.sideRel);
}

}  // namespace
}  // namespace pets::testing
