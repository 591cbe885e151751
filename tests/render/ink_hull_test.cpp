// The outline of an image's ink: drawn shapes and the characters' artwork, checked pixel by
// pixel against the polygon.
#include "render/ink_hull.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <string>

#include "tests/render/render_fixture.h"

namespace pets::testing {
namespace {

// Twice the polygon's signed area (positive when its corners run with increasing angle in
// the image's own x-right, y-down axes).
double twiceArea(const std::vector<Vec2>& h) {
    double a = 0;
    for (std::size_t i = 0; i < h.size(); ++i) {
        const Vec2& p = h[i];
        const Vec2& q = h[(i + 1) % h.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// How far `v` lies outside the edge from `a` to `b` of a polygon of orientation `sign`.
double outside(const Vec2& a, const Vec2& b, const Vec2& v, double sign) {
    const double cross = (b.x - a.x) * (v.y - a.y) - (b.y - a.y) * (v.x - a.x);
    return -sign * cross / std::hypot(b.x - a.x, b.y - a.y);
}

QImage painted(const std::function<void(QPainter&)>& paint, int w = 200, int h = 160) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    return img;
}

struct Case {
    const char* what;
    std::function<QImage()> image;
};

const Case kCases[] = {
    {"a faint ellipse",
     [] {
         return painted([](QPainter& p) {
             p.setPen(Qt::NoPen);
             p.setBrush(QColor(0, 0, 0, 3));
             p.drawEllipse(QRectF(20.3, 30.6, 150.2, 90.1));
         });
     }},
    {"a tilted square and a dot",
     [] {
         return painted([](QPainter& p) {
             p.fillRect(QRect(190, 3, 1, 1), Qt::red);
             p.translate(80, 80);
             p.rotate(33);
             p.fillRect(QRectF(-40, -40, 80, 80), Qt::blue);
         });
     }},
    {"one pixel",
     [] { return painted([](QPainter& p) { p.fillRect(QRect(7, 9, 1, 1), Qt::red); }); }},
    {"nuonuo's front artwork",
     [] { return QImage(QString(PETS_RESOURCES_DIR) + "/nuonuo/art/front_full.png"); }},
    {"duoduo's side artwork",
     [] { return QImage(QString(PETS_RESOURCES_DIR) + "/duoduo/art/side_full.png"); }},
};

// Every inked pixel lies inside the outline, or less than half a pixel outside it; every
// corner of the outline is a corner of an inked pixel; the outline is convex and small.
TEST(InkHullTest, EnclosesTheInkTightly) {
    for (const Case& c : kCases) {
        const QImage img = c.image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(img.isNull()) << c.what;
        const ArtOutline out = inkHull(img);
        EXPECT_EQ(out.width, img.width()) << c.what;
        EXPECT_EQ(out.height, img.height()) << c.what;
        const std::vector<Vec2>& h = out.hull;
        ASSERT_GE(h.size(), 3u) << c.what;
        EXPECT_LE(h.size(), 48u) << c.what;
        const double sign = twiceArea(h) > 0 ? 1 : -1;
        const auto inked = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
                   qAlpha(img.pixel(x, y)) > 0;
        };
        for (std::size_t i = 0; i < h.size(); ++i) {
            const Vec2& a = h[i];
            const Vec2& b = h[(i + 1) % h.size()];
            const Vec2& next = h[(i + 2) % h.size()];
            EXPECT_LT(outside(a, b, next, sign), 0) << c.what << ": not convex at corner " << i;
            const int x = static_cast<int>(a.x);
            const int y = static_cast<int>(a.y);
            EXPECT_TRUE(inked(x, y) || inked(x - 1, y) || inked(x, y - 1) || inked(x - 1, y - 1))
                << c.what << ": corner " << i << " at " << a.x << ", " << a.y;
        }
        double worst = -1e9;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (!inked(x, y)) continue;
                for (const Vec2 v : {Vec2{x + 0.0, y + 0.0}, Vec2{x + 1.0, y + 0.0},
                                     Vec2{x + 0.0, y + 1.0}, Vec2{x + 1.0, y + 1.0}}) {
                    for (std::size_t i = 0; i < h.size(); ++i)
                        worst = std::max(worst, outside(h[i], h[(i + 1) % h.size()], v, sign));
                }
            }
        }
        EXPECT_LT(worst, 0.5) << c.what;
        std::printf("[ figure ] %-26s %zu corners, ink at most %.2f px outside\n", c.what, h.size(),
                    std::max(worst, 0.0));
    }
}

TEST(InkHullTest, AnImageWithoutInkHasNoOutline) {
    EXPECT_TRUE(inkHull(solid(20, 10, Qt::transparent)).hull.empty());
}

// The store computes an artwork's outline once and keeps it; a missing artwork has none.
TEST(InkHullTest, TheStoreKeepsEachArtworksOutline) {
    ArtDir dir;
    QImage img = solid(30, 20, Qt::transparent);
    paintRect(img, QRect(5, 4, 10, 6), Qt::red);
    dir.put("front", img);
    ArtStore store(dir.path());
    EXPECT_EQ(store.outline("missing"), nullptr);
    const ArtOutline* out = store.outline("front");
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(store.outline("front"), out);
    ASSERT_EQ(out->hull.size(), 4u);
    EXPECT_EQ(twiceArea(out->hull) / 2, 10 * 6 * (twiceArea(out->hull) > 0 ? 1 : -1));
}

}  // namespace
}  // namespace pets::testing
