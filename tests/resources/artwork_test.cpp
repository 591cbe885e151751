// The committed artwork against the geometry its character record reads: every region the
// renderer cuts, moves, stretches or samples must hold what that operation needs.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "tests/resources/builtin_resources.h"

namespace pets {
namespace {

QImage load(const std::string& path) {
    QImage img(QString::fromStdString(path));
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// Whether pixel (x, y) (its centre) lies inside the ellipse, grown by `grow` pixels.
bool inEllipse(int x, int y, double cx, double cy, double rx, double ry, double grow = 0) {
    const double u = (x + 0.5 - cx) / (rx + grow), v = (y + 0.5 - cy) / (ry + grow);
    return u * u + v * v <= 1;
}

bool insideImage(const QImage& img, double x0, double y0, double x1, double y1) {
    return x0 >= 0 && y0 >= 0 && x1 <= img.width() && y1 <= img.height();
}

// Largest difference of any colour channel across the pixels of a rectangle.
int spread(const QImage& img, const Rect& r) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (int y = int(r.y); y < int(r.y + r.h); ++y) {
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            const QRgb p = img.pixel(x, y);
            const int ch[3] = {qRed(p), qGreen(p), qBlue(p)};
            for (int i = 0; i < 3; ++i) {
                lo[i] = std::min(lo[i], ch[i]);
                hi[i] = std::max(hi[i], ch[i]);
            }
        }
    }
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

int minAlpha(const QImage& img, const Rect& r) {
    int a = 255;
    for (int y = int(r.y); y < int(r.y + r.h); ++y)
        for (int x = int(r.x); x < int(r.x + r.w); ++x)
            a = std::min(a, qAlpha(img.pixel(x, y)));
    return a;
}

int channelDistance(QRgb p, const RGBc& c) {
    return std::max({std::abs(qRed(p) - int(c.r)), std::abs(qGreen(p) - int(c.g)),
                     std::abs(qBlue(p) - int(c.b))});
}

RGBc meanColor(const QImage& img, const Rect& r) {
    double sum[3] = {0, 0, 0};
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.h); ++y) {
        for (int x = int(r.x); x < int(r.x + r.w); ++x) {
            const QRgb p = img.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
            ++n;
        }
    }
    return {sum[0] / n, sum[1] / n, sum[2] / n};
}

// Opaque fraction of a rectangle, clipped to the image.
double coverage(const QImage& img, int x0, int y0, int x1, int y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, img.width()), y1 = std::min(y1, img.height());
    int opaque = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            opaque += qAlpha(img.pixel(x, y)) > 128;
    return double(opaque) / std::max((x1 - x0) * (y1 - y0), 1);
}

// The first visible pixel in the rectangle (clipped to the image), as "x,y"; empty when none.
std::string firstVisible(const QImage& img, int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, img.height()); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, img.width()); ++x)
            if (qAlpha(img.pixel(x, y)) > 16) return std::to_string(x) + "," + std::to_string(y);
    return {};
}

class Artwork : public ::testing::TestWithParam<CharResources> {
  protected:
    void SetUp() override {
        const CharResources& r = GetParam();
        front = load(r.dir + "/art/" + r.c.front + ".png");
        side = load(r.dir + "/art/" + r.c.side + ".png");
        ASSERT_FALSE(front.isNull()) << r.c.front;
        ASSERT_FALSE(side.isNull()) << r.c.side;
    }
    QImage front, side;
};

TEST_P(Artwork, ImagesHaveTheSizeOfTheirSourcesAndAnAlphaChannel) {
    const CharResources& r = GetParam();
    EXPECT_EQ(front.size(), QSize(r.frontW, r.frontH));
    EXPECT_EQ(side.size(), QSize(r.sideW, r.sideH));
    for (const std::string& name : {r.c.front, r.c.side})
        EXPECT_TRUE(
            QImage(QString::fromStdString(r.dir + "/art/" + name + ".png")).hasAlphaChannel())
            << name;
}

TEST_P(Artwork, IconsExistAtEveryIconSize) {
    const CharResources& r = GetParam();
    for (const auto& [kind, sizes] :
         {std::pair{"tray", std::vector{16, 22, 24, 32, 48, 64}},
          std::pair{"app", std::vector{16, 22, 24, 32, 48, 64, 128, 256}}}) {
        for (int n : sizes) {
            const std::string path = r.dir + "/icons/" + kind + "_" + std::to_string(n) + ".png";
            const QImage icon(QString::fromStdString(path));
            EXPECT_EQ(icon.size(), QSize(n, n)) << path;
        }
    }
}

TEST_P(Artwork, CornersAreTransparent) {
    for (const QImage* img : {&front, &side}) {
        const int w = img->width(), h = img->height(), k = 6;
        for (const auto& [x, y] : {std::pair{0, 0}, {w - k, 0}, {0, h - k}, {w - k, h - k}})
            EXPECT_EQ(firstVisible(*img, x, y, x + k, y + k), "") << img->size().width() << " wide";
    }
}

TEST_P(Artwork, PupilPatchesLieInsideTheirEyesInsideTheImage) {
    for (const PupilCfg& e : GetParam().c.eyes) {
        const EyeShape& s = e.eye;
        EXPECT_TRUE(insideImage(front, s.cx - s.rx, s.cy - s.ry, s.cx + s.rx, s.cy + s.ry));
        for (int deg = 0; deg < 360; deg += 5) {
            const double a = deg * std::numbers::pi / 180;
            const double x = e.px + e.prx * std::cos(a), y = e.py + e.pry * std::sin(a);
            const double u = (x - s.cx) / s.rx, v = (y - s.cy) / s.ry;
            EXPECT_LT(u * u + v * v, 1) << "pupil at " << e.px << "," << e.py << ", angle " << deg;
        }
    }
}

// Margins of the eye painter, in sprite pixels, scaled with the eye's size: the eye is clipped
// `d` inside its ellipse; a moved pupil's painted place is covered out to `e` around the pupil
// patch and the patch is pasted back within `r` around it.
struct EyeMargins {
    double d, e, r;
};
EyeMargins margins(const EyeShape& s) {
    const double sc = std::max(s.ry / 116, 0.2);
    return {std::max(6 * sc, 2.0), std::max(5 * sc, 3.5), std::max(1.5 * sc, 1.0)};
}

// What the eye painter uncovers when it moves a pupil must look like what covers it: either
// the eye's solid colour around the pupil (the pupil patch then carries the highlights), or
// plain eye-white like the eye's own fill patch.
TEST_P(Artwork, EyeBackgroundsMatchHowMovedPupilsAreCovered) {
    const Char& c = GetParam().c;
    for (const PupilCfg& e : c.eyes) {
        const EyeShape& s = e.eye;
        const EyeMargins m = margins(s);
        SCOPED_TRACE("eye at " + std::to_string(int(s.cx)) + "," + std::to_string(int(s.cy)));
        if (e.fillColor) {
            int off = 0, bright = 0;
            for (int y = int(s.cy - s.ry); y < int(s.cy + s.ry); ++y) {
                for (int x = int(s.cx - s.rx); x < int(s.cx + s.rx); ++x) {
                    if (!inEllipse(x, y, s.cx, s.cy, s.rx, s.ry, -m.d)) continue;
                    const QRgb p = front.pixel(x, y);
                    if (inEllipse(x, y, e.px, e.py, e.prx, e.pry, m.r)) {
                        bright += qGray(p) > 220;
                    } else {
                        off += channelDistance(p, *e.fillColor) > 10 || qAlpha(p) < 255;
                    }
                }
            }
            EXPECT_EQ(off, 0) << "pixels around the pupil that are not the cover colour";
            EXPECT_GT(bright, 20) << "the pupil patch carries no highlight";
        } else {
            const Rect f = e.fill ? *e.fill : c.eyeFill;
            for (const auto& [x, y] :
                 {std::pair{f.x, f.y}, {f.x + f.w, f.y}, {f.x, f.y + f.h}, {f.x + f.w, f.y + f.h}})
                EXPECT_TRUE(inEllipse(int(x), int(y), s.cx, s.cy, s.rx, s.ry, -m.d))
                    << x << "," << y;
            EXPECT_EQ(minAlpha(front, f), 255);
            EXPECT_LE(spread(front, f), 4) << "the fill patch is not plain";
            const RGBc white = meanColor(front, f);
            EXPECT_GE(std::min({white.r, white.g, white.b}), 235)
                << "the fill patch is not eye-white";
            // Between the pasted patch and the edge of the cover, the artwork must already be
            // that white, or moving the pupil would change the eye's look there.
            int off = 0;
            for (int y = int(e.py - e.pry - m.e); y <= int(e.py + e.pry + m.e); ++y) {
                for (int x = int(e.px - e.prx - m.e); x <= int(e.px + e.prx + m.e); ++x) {
                    if (inEllipse(x, y, s.cx, s.cy, s.rx, s.ry, -m.d - 1) &&
                        inEllipse(x, y, e.px, e.py, e.prx, e.pry, m.e - 0.5) &&
                        !inEllipse(x, y, e.px, e.py, e.prx, e.pry, m.r + 1)) {
                        off += channelDistance(front.pixel(x, y), white) > 12;
                    }
                }
            }
            EXPECT_EQ(off, 0) << "pixels around the pupil patch that are not eye-white";
        }
    }
}

TEST_P(Artwork, SkinPatchIsPlainOpaqueSkinAwayFromTheEyes) {
    const Char& c = GetParam().c;
    const Rect& k = c.skin;
    ASSERT_TRUE(insideImage(front, k.x, k.y, k.x + k.w, k.y + k.h));
    EXPECT_EQ(minAlpha(front, k), 255);
    EXPECT_LE(spread(front, k), 4) << "the skin patch is stretched over the lids: keep it plain";
    for (const PupilCfg& e : c.eyes) {
        for (int y = int(k.y); y < int(k.y + k.h); ++y)
            for (int x = int(k.x); x < int(k.x + k.w); ++x)
                ASSERT_FALSE(inEllipse(x, y, e.eye.cx, e.eye.cy, e.eye.rx, e.eye.ry, 3))
                    << x << "," << y;
    }
}

// The typing paws take their colour from the front image: at 70 % of its height on the anchor
// line when the skin patch doubles as the eye patch, else at the skin patch's centre.
TEST_P(Artwork, PawColourSampleIsOpaqueFur) {
    const Char& c = GetParam().c;
    const bool same = c.skin.x == c.eyeFill.x && c.skin.y == c.eyeFill.y &&
                      c.skin.w == c.eyeFill.w && c.skin.h == c.eyeFill.h;
    const double x = same ? front.width() * c.frontAnchor : c.skin.x + c.skin.w / 2;
    const double y = same ? front.height() * 0.7 : c.skin.y + c.skin.h / 2;
    const Rect sample{std::floor(x) - 2, std::floor(y) - 2, 4, 4};
    EXPECT_EQ(minAlpha(front, sample), 255);
    EXPECT_LE(spread(front, sample), 4);
}

// Everything inside a flapping band (and a pixel around it) is cut out and redrawn
// displaced: the appendage must lie wholly inside, with nothing visible within 3 pixels of
// the band's moving edges (past the first fifth of its length from the root) that would
// tear when it moves.
void expectBandHoldsItsAppendage(const QImage& img, const Flap& f, const std::string& what) {
    SCOPED_TRACE(what + " band x " + std::to_string(int(f.x0)) + "-" + std::to_string(int(f.x1)));
    ASSERT_FALSE(f.horizontal);
    const int x0 = int(std::min(f.x0, f.x1)), x1 = int(std::max(f.x0, f.x1));
    const int y0 = int(f.y0), y1 = int(f.y1);
    ASSERT_TRUE(y0 >= 3 && y1 + 3 <= img.height());
    ASSERT_TRUE(f.rootX >= 0 && f.rootX <= img.width()) << "the root end must lie in the image";
    EXPECT_GT(coverage(img, x0, y0, x1, y1), 0.12) << "the band holds almost nothing";
    // Columns from a fifth of the way along the band to its far end (and 3 pixels past it).
    const double span = f.farX - f.rootX;
    const int from = int(std::floor(f.rootX + 0.2 * span));
    const int a = span > 0 ? from : std::max(x0 - 3, 0);
    const int b = span > 0 ? std::min(x1 + 3, img.width()) : from + 1;
    EXPECT_EQ(firstVisible(img, a, y0 - 3, b, y0 + 2), "") << "on the band's top edge";
    EXPECT_EQ(firstVisible(img, a, y1 - 2, b, y1 + 3), "") << "on the band's bottom edge";
    const int far = int(f.farX);
    EXPECT_EQ(firstVisible(img, far - 3, y0, far + 3, y1), "") << "on the band's far end";
}

TEST_P(Artwork, FlappingBandsHoldTheirWholeAppendage) {
    const Char& c = GetParam().c;
    for (const Flap& f : c.frontFlaps)
        expectBandHoldsItsAppendage(front, f, "front");
    for (const Flap& f : c.sideFlaps)
        expectBandHoldsItsAppendage(side, f, "side");
}

// The halo is drawn by the program over the head: its centre must lie over the middle of
// the head as drawn (the opaque extent of the rows from the halo's bottom down twice its
// vertical radius), within 2 % of the image's width, and the head's top (the first opaque
// row under the halo) between the halo's centre and half a radius below its bottom.
void expectHaloOverTheHead(const QImage& img, const Oval& halo, const std::string& what) {
    SCOPED_TRACE(what + " halo");
    ASSERT_TRUE(insideImage(img, halo.cx - halo.rx, 0, halo.cx + halo.rx, halo.cy + 3 * halo.ry));
    int left = img.width(), right = -1;
    for (int y = int(halo.cy + halo.ry); y < int(halo.cy + 3 * halo.ry); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(img.pixel(x, y)) <= 128) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GE(right, left) << "no head under the halo";
    EXPECT_NEAR(halo.cx, (left + right + 1) / 2.0, 0.02 * img.width());
    int top = 0;
    while (top < img.height() &&
           firstVisible(img, int(halo.cx - halo.rx), top, int(halo.cx + halo.rx), top + 1) == "")
        ++top;
    EXPECT_GE(top, halo.cy);
    EXPECT_LE(top, halo.cy + 1.5 * halo.ry);
}

TEST_P(Artwork, TheHaloIsCentredOnTheHeadInBothViews) {
    const Char& c = GetParam().c;
    EXPECT_EQ(c.haloPx.has_value(), c.sideHaloPx.has_value());
    if (c.haloPx) expectHaloOverTheHead(front, *c.haloPx, "front");
    if (c.sideHaloPx) expectHaloOverTheHead(side, *c.sideHaloPx, "side");
}

// Each leg rectangle is cut out and raised while the pet types: its foot must be in its lower
// part and nothing may hang below it.
TEST_P(Artwork, FeetStandInsideTheLegRectangles) {
    for (const Leg& l : GetParam().c.frontLegs) {
        SCOPED_TRACE("leg x " + std::to_string(int(l.x0)) + "-" + std::to_string(int(l.x1)));
        ASSERT_TRUE(insideImage(front, l.x0, l.y0 - 16, l.x1, l.y1 + 3));
        const int lower = int(l.y1 - 0.35 * (l.y1 - l.y0));
        EXPECT_GT(coverage(front, int(l.x0), lower, int(l.x1), int(l.y1)), 0.3) << "no foot";
        EXPECT_EQ(firstVisible(front, int(l.x0), int(l.y1), int(l.x1), int(l.y1) + 3), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Builtin, Artwork, ::testing::ValuesIn(builtinResources()),
                         [](const auto& p) { return p.param.c.id; });

}  // namespace
}  // namespace pets
