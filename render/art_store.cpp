/*
 * Decodes artwork on demand and derives slices, punched copies, colours, foot boxes, outlines and
 * paw positions from it. Most requests look in their own cache first and do the work on a miss,
 * starting from art(), which alone reads files. The slice functions and the punched images share
 * one map, kept apart by the kind in the key. Results handed out as pointers live in node-based
 * maps, so later insertions do not move them. Lookups take string views; owned strings are built
 * when an entry is stored.
 */
#include "render/art_store.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>

#include "files/regular_file.h"
#include "pet/pet.h"
#include "render/ink_hull.h"

namespace pets {

namespace {

// Kinds of cached slices; each kind fills the key's integers in its own way.
enum SliceKind : int { kStrip, kHstrip, kLegRow, kCut, kPunched };

const QColor kPixelDefault = QColor::fromRgbF(1.0f, 0.98f, 0.94f);
const QColor kPawDefault = QColor::fromRgbF(0.96f, 0.90f, 0.70f);

// Alpha (of 255) from which a sampled area counts as opaque.
constexpr int kOpaqueAlpha = 201;

constexpr qint64 kLargestArtFile = 64 * 1024 * 1024;  // bytes

// Folds `v` into `seed` with wrapping unsigned arithmetic. The shifts make the result depend on
// order, so keys whose integers are swapped tend to hash apart.
std::size_t mix(std::size_t seed, std::size_t v) {
    return seed ^ (v + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Rounds toward zero, so -0.5 and 0.5 both give 0. The value must be finite and fit an int, or the
// cast is undefined.
int trunc(double v) {
    return static_cast<int>(std::trunc(v));
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

std::optional<QRect> cutRect(const QImage& img, const QRectF& r) {
    // Written as !(w > 0) so that a NaN size is rejected along with zero and negative ones.
    if (!std::isfinite(r.x()) || !std::isfinite(r.y()) || !(r.width() > 0) || !(r.height() > 0) ||
        !std::isfinite(r.width()) || !std::isfinite(r.height())) {
        return std::nullopt;
    }
    // Clamping is done in doubles and the casts come after the empty test, so huge coordinates
    // never reach an int. With x = 1.2 and width 2.5 the edges 1.2 and 3.7 grow to 1 and 4, three
    // columns.
    const double left = std::max(std::floor(r.left()), 0.0);
    const double top = std::max(std::floor(r.top()), 0.0);
    const double right = std::min(std::ceil(r.right()), static_cast<double>(img.width()));
    const double bottom = std::min(std::ceil(r.bottom()), static_cast<double>(img.height()));
    if (right <= left || bottom <= top) return std::nullopt;
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top));
}

std::size_t ArtStore::SliceHash::operator()(const SliceRef& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.name);
    for (int v : {k.kind, k.a, k.b, k.c, k.d})
        h = mix(h, std::hash<int>{}(v));
    return mix(h, std::hash<std::string_view>{}(k.piece));
}

// Goes through the SliceRef overload because a lookup by view must land in the same bucket as the
// stored key. A field added to the key has to enter both that hash and SliceEq.
std::size_t ArtStore::SliceHash::operator()(const SliceKey& k) const {
    return (*this)(SliceRef{k.kind, k.name, k.a, k.b, k.c, k.d, k.piece});
}

ArtStore::ArtStore(std::string resourceDir) : artDir_(std::move(resourceDir) + "/art/") {}

ArtStore::ArtStore(const QString& resourceDir) : ArtStore(resourceDir.toStdString()) {}

const QImage* ArtStore::art(std::string_view name) {
    // A hit returns before the disk is touched, so a file changed after it was decoded is not
    // noticed.
    if (auto it = images_.find(name); it != images_.end()) return &it->second;
    const QFileInfo file(QString::fromStdString(artDir_ + std::string(name) + ".png"));
    if (!file.exists()) return nullptr;
    const std::pair<qint64, qint64> stamp{file.size(), file.lastModified().toMSecsSinceEpoch()};
    if (auto bad = undecodable_.find(name); bad != undecodable_.end() && bad->second == stamp) {
        return nullptr;
    }
    // Only a regular file is read; anything else (a FIFO would block the frame) is undecodable.
    QImage image;
    if (const std::optional<QByteArray> bytes = readRegularFile(file.filePath(), kLargestArtFile))
        image.loadFromData(*bytes);
    // Covers both a refused read and a failed decode. The stamp taken before the read is stored,
    // so a file rewritten meanwhile differs from it and gets another try.
    if (image.isNull()) {
        undecodable_.insert_or_assign(std::string(name), stamp);
        return nullptr;
    }
    undecodable_.erase(std::string(name));
    // sample() and footBox() read scan lines as QRgb, which needs 32 bits a pixel; sample() also
    // averages the channels as premultiplied values.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return &images_.emplace(std::string(name), std::move(image)).first->second;
}

// On a hit `img` and `rect` are ignored, so a key must stand for the same image and cut each time.
// A cut partly outside is trimmed: x = -5 and width 20 give 15 columns. The trimming matters
// because QImage::copy() would pad the outside with transparent pixels.
const QImage* ArtStore::slice(const SliceRef& key, const QImage& img, const QRect& rect) {
    if (auto it = slices_.find(key); it != slices_.end()) return &it->second;
    const QRect inside = rect.intersected(img.rect());
    if (rect.width() <= 0 || rect.height() <= 0 || inside.isEmpty()) return nullptr;
    SliceKey owned{key.kind, std::string(key.name), key.a, key.b, key.c,
                   key.d,    std::string(key.piece)};
    return &slices_.emplace(std::move(owned), img.copy(inside)).first->second;
}

// `y1` is exclusive: y0 = 10 and y1 = 14 take rows 10 to 13. With y1 <= y0 the height is not
// positive and slice() returns null.
const QImage* ArtStore::strip(std::string_view name, const QImage& img, int x, int w, int y0,
                              int y1) {
    return slice({kStrip, name, x, w, y0, y1, {}}, img, QRect(x, y0, w, y1 - y0));
}

// Takes one row more than `h`, so bands stacked `h` apart share a row: y = 20 and h = 8 give rows
// 20 to 28. At the image's bottom slice() trims the extra row. The key keeps the raw `x`, before
// the clamp.
const QImage* ArtStore::hstrip(std::string_view name, const QImage& img, int x, int w, int y,
                               int h) {
    const int left = std::max(x, 0);
    return slice({kHstrip, name, x, w, y, h, {}}, img,
                 QRect(left, y, std::min(img.width() - left, w), h + 1));
}

const QImage* ArtStore::legRow(std::string_view name, int leg, int row, int rowH,
                               std::string_view piece, const QImage& legImg) {
    return slice({kLegRow, name, leg, row, rowH, 0, piece}, legImg,
                 QRect(0, row, legImg.width(), rowH));
}

const QImage* ArtStore::cut(std::string_view name, const QImage& img, const QRect& rect) {
    return slice({kCut, name, rect.x(), rect.y(), rect.width(), rect.height(), {}}, img, rect);
}

// The key must be laid out exactly as makePunched() stores it, or each request would punch the
// image again.
const QImage* ArtStore::findPunched(std::string_view name, int variant) const {
    const auto it = slices_.find(SliceRef{kPunched, name, variant, 0, 0, 0, {}});
    return it == slices_.end() ? nullptr : &it->second;
}

// Copies the image behind the border, then erases the holes. `space` must have non-zero sides, as
// the scale divides by them. For a 100 × 200 space over a 400 × 800 image the scale is 4, so a
// hole at (10, 20) starts at output pixel (42, 82). Under the even-odd rule, an area covered by
// two holes stays opaque.
const QImage* ArtStore::makePunched(std::string_view name, int variant, const QImage& img,
                                    QSizeF space, std::span<const QRectF> holes) {
    constexpr int border = kPunchedBorder;
    QImage out(img.width() + 2 * border, img.height() + 2 * border,
               QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the border is not painted later.
    out.fill(Qt::transparent);
    {
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const QRectF& hole : holes)
            path.addRect(hole.normalized());
        // The painter must end before `out` is moved into the cache, hence the inner block.
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(border, border, img);
        p.setRenderHint(QPainter::Antialiasing);
        // Clear erases whatever colour is given, so the black below has no effect; antialiased
        // hole edges are erased in part.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.translate(border, border);
        p.scale(img.width() / space.width(), img.height() / space.height());
        p.fillPath(path, Qt::black);
    }
    SliceKey owned{kPunched, std::string(name), variant, 0, 0, 0, {}};
    return &slices_.emplace(std::move(owned), std::move(out)).first->second;
}

const Layer* ArtStore::findStill(std::string_view name, const QTransform& device,
                                 const QRectF& bounds) const {
    const auto it = stills_.find(name);
    if (it == stills_.end() || it->second.device != device || it->second.bounds != bounds)
        return nullptr;
    return &it->second.layer;
}

// Replaces the picture held under `name`, so a layer reference obtained earlier for that name then
// shows the new contents.
const Layer& ArtStore::keepStill(std::string_view name, const QTransform& device,
                                 const QRectF& bounds, Layer layer) {
    Still& still = stills_[std::string(name)];
    still = Still{device, bounds, std::move(layer)};
    return still.layer;
}

// A whole x of 10 covers columns 8 to 11, while 10.5 grows to 8 to 12. At the image's edge fewer
// pixels remain, and the average divides by the clipped count. A point wholly outside, or NaN,
// gives the fallback.
QColor ArtStore::sample(const QImage& img, double x, double y, const QColor& fallback) {
    const std::optional<QRect> area = cutRect(img, QRectF(x - 2, y - 2, 4, 4));
    if (!area) return fallback;
    double sum[4] = {0, 0, 0, 0};
    for (int row = area->top(); row <= area->bottom(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        for (int col = area->left(); col <= area->right(); ++col) {
            const QRgb px = line[col];
            sum[0] += qRed(px);
            sum[1] += qGreen(px);
            sum[2] += qBlue(px);
            sum[3] += qAlpha(px);
        }
    }
    const double n = static_cast<double>(area->width()) * area->height();
    const auto avg = [&](int i) { return std::round(sum[i] / n); };
    if (avg(3) < kOpaqueAlpha) return fallback;
    return QColor::fromRgbF(static_cast<float>(avg(0) / 255), static_cast<float>(avg(1) / 255),
                            static_cast<float>(avg(2) / 255));
}

// The untruncated point is sampled, so the first request within a pixel decides for the rest:
// after (10.2, 5), a request for (10.9, 5) returns the same colour.
QColor ArtStore::pixel(const QImage& img, double x, double y) {
    const auto key = std::make_tuple(img.width(), img.height(), trunc(x), trunc(y));
    if (auto it = pixels_.find(key); it != pixels_.end()) return it->second;
    return pixels_.emplace(key, sample(img, x, y, kPixelDefault)).first->second;
}

QColor ArtStore::pawColor(const Char& c) {
    if (auto it = pawColors_.find(c.id); it != pawColors_.end()) return it->second;
    QColor color = kPawDefault;
    if (const QImage* front = art(c.front)) {
        const double w = front->width();
        const double h = front->height();
        // A skin box equal to the eye fill is not used as a sampling spot; the point is then on
        // the anchor column, 70% of the way down. Otherwise it is the box's centre: (40, 60, 20,
        // 10) gives (50, 65).
        const bool plainSkin = sameRect(c.skin, c.eyeFill);
        const double x = plainSkin ? w * c.frontAnchor : c.skin.x + c.skin.w / 2;
        const double y = plainSkin ? h * 0.7 : c.skin.y + c.skin.h / 2;
        color = sample(*front, x, y, kPawDefault);
    }
    return pawColors_.emplace(c.id, color).first->second;
}

Rect ArtStore::footBox(const Leg& leg) {
    const Rect own{leg.x0, leg.y0, leg.x1 - leg.x0, leg.y1 - leg.y0};
    if (!leg.piece) return own;
    if (auto it = footBoxes_.find(*leg.piece); it != footBoxes_.end()) return it->second;
    Rect box = own;
    if (const QImage* piece = art(*leg.piece)) {
        // The minima start past the last index and the maxima at -1, so a piece without opaque
        // pixels fails the test below and the leg's own rectangle stays.
        int minC = piece->width(), maxC = -1, minR = piece->height(), maxR = -1;
        for (int row = 0; row < piece->height(); ++row) {
            const auto* line = reinterpret_cast<const QRgb*>(piece->constScanLine(row));
            for (int col = 0; col < piece->width(); ++col) {
                if (qAlpha(line[col]) <= 128) continue;
                minC = std::min(minC, col);
                maxC = std::max(maxC, col);
                minR = std::min(minR, row);
                maxR = std::max(maxR, row);
            }
        }
        if (minC < maxC)
            box = Rect{double(minC), double(minR), double(maxC - minC), double(maxR - minR)};
    }
    return footBoxes_.emplace(*leg.piece, box).first->second;
}

// Scales by points per pixel and flips y. With a 300 × 400 image, anchor 0.5 and heightPt 100, k
// is 0.25 and pixel (190, 380) becomes (10, 5).
Vec2 ArtStore::px2pt(const Char& c, double x, double y) {
    const QImage* front = art(c.front);
    if (!front) return {0, 0};
    const double w = front->width();
    const double h = front->height();
    const double k = c.heightPt / h;
    return {(x - w * c.frontAnchor) * k, (h - y) * k};
}

// With fewer than two front legs the paws sit at 15% of the height either side: -15 and 15 for
// heightPt 100. Otherwise the foot's centre is converted as a front-artwork position, so a leg's
// piece must share the front image's pixel grid.
double ArtStore::pawX(const Char& c, int i) {
    if (c.frontLegs.size() < 2) return (i == 0 ? -0.15 : 0.15) * c.heightPt;
    const Rect foot = footBox(c.frontLegs[i == 0 ? 0 : 1]);
    return px2pt(c, foot.x + foot.w / 2, foot.y + foot.h).x;
}

std::optional<double> ArtStore::frontPixelHeight(const Char& c) {
    const QImage* front = art(c.front);
    if (!front) return std::nullopt;
    return front->height();
}

const ArtOutline* ArtStore::outline(std::string_view name) {
    if (const auto hit = outlines_.find(name); hit != outlines_.end()) return &hit->second;
    const QImage* img = art(name);
    if (!img) return nullptr;
    return &outlines_.emplace(std::string(name), inkHull(*img)).first->second;
}

// Transforms reach a point in reverse order: squash about the ground anchor, then rotation about
// the pivot, then the shift. With heightPt 100 and pivot 0.5 the turn is about (0, 50), measured
// without the squash. The canvas state is left changed, so the caller brackets this with save()
// and restore().
void ArtStore::bodySpace(Canvas& g, const Char& c, const Motion& m, double cx, double base) {
    const double pivot = c.heightPt * m.pivot;
    g.translate(cx + m.dx, base);
    g.translate(0, pivot);
    g.rotate(m.rot);
    g.translate(0, -pivot);
    g.scale(m.sx, m.sy);
}

// cutRect() supplies what drawImageYDown() demands, a non-empty source inside the image. `dst` is
// not adjusted to match, so a trimmed source still fills all of it.
void ArtStore::blit(Canvas& g, const QImage& img, const QRectF& src, const QRectF& dst) {
    const std::optional<QRect> area = cutRect(img, src);
    if (!area) return;
    g.drawImageYDown(dst, img, QRectF(*area));
}

// The height is read once; if the front artwork does not load now, the pet gets an empty value and
// a later load is not passed on by itself.
void attachArtwork(Pet& pet, ArtStore& store) {
    pet.frontPixels = store.frontPixelHeight(pet.c());
}

}  // namespace pets
