#pragma once
// The artwork store: loads a character's artwork images by name from a resource directory
// ("<dir>/art/<name>.png"), cuts and keeps slices of them, samples colours and shapes from
// them and converts artwork positions into view points. Every result is cached for the
// store's life and nothing is evicted; a file that is missing or does not decode is not
// cached and is looked for again on the next call. One store serves one character.
//
// Not thread-safe: use it from one thread at a time (the frame may be drawn on a worker
// thread while the owner waits). Returned image pointers stay valid for the store's life.
//
// Units: sprite pixels are pixels of an artwork image, origin at its top-left, y down.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTransform>
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "character/char.h"
#include "pet/motion.h"
#include "render/canvas.h"
#include "render/glyph_cache.h"
#include "render/placement.h"

namespace pets {

class Pet;

class ArtStore final : public ArtOutlines {
  public:
    // `resourceDir` holds art/; "." when the app has no resource directory.
    explicit ArtStore(std::string resourceDir);
    explicit ArtStore(const QString& resourceDir);

    // The decoded image of artwork `name` at its pixel size (premultiplied ARGB), or null.
    const QImage* art(std::string_view name);

    // Slices of `img`, cached under `name` and the integers (never under the image), or
    // null when the cut lies outside the image (then nothing is cached).
    // `strip`: the sub-image (x, y0, w, y1 − y0), for bands that move up and down.
    const QImage* strip(std::string_view name, const QImage& img, int x, int w, int y0, int y1);
    // `hstrip`: the sub-image (max(x, 0), y, min(width − max(x, 0), w), h + 1), for bands
    // that move sideways.
    const QImage* hstrip(std::string_view name, const QImage& img, int x, int w, int y, int h);
    // The row (0, row, width, rowH) of the leg image `legImg` of leg `leg` of artwork
    // `name`; `piece` names the leg's own artwork, empty when the leg is cut from the body.
    const QImage* legRow(std::string_view name, int leg, int row, int rowH, std::string_view piece,
                         const QImage& legImg);
    // The sub-image `rect` of `img`, cached under `name` and the rectangle.
    const QImage* cut(std::string_view name, const QImage& img, const QRect& rect);
    // `img` with the even-odd union of the rectangles `holes()` returns (a contiguous range
    // of QRectF, asked for only on a miss) made transparent, inside a transparent border
    // `kPunchedBorder` pixels wide: so drawn with its border, the image's own edge lies
    // inside and needs no antialiasing. The rectangles lie in a `space` (width, height)
    // stretched over `img`; one key (`name`, `variant`) must always come with the same holes.
    static constexpr int kPunchedBorder = 2;
    template <typename Holes>
    const QImage* punched(std::string_view name, int variant, const QImage& img, QSizeF space,
                          Holes&& holes) {
        if (const QImage* hit = findPunched(name, variant)) return hit;
        const auto list = holes();
        return makePunched(name, variant, img, space, std::span<const QRectF>(list));
    }

    // Draws what `paint(Canvas&)` draws over `bounds` (the current space of `g`) from a
    // picture of it kept under `name`, recorded the first time and again whenever the
    // bounds or `g`'s device transform differ from the last time (one picture a name).
    // The picture is drawn at `g`'s opacity, moved by `move` (in the current space); what
    // `paint` draws under one name must depend on nothing but the bounds (and the store's
    // character).
    template <typename Paint>
    void still(Canvas& g, std::string_view name, const QRectF& bounds, Paint&& paint,
               const QTransform& move = {}) {
        const QTransform device = g.deviceTransform();
        const Layer* layer = findStill(name, device, bounds);
        if (!layer) layer = &keepStill(name, device, bounds, g.record(bounds, paint));
        g.drawLayer(*layer, move);
    }

    // The colour of `img` around (x, y): the premultiplied average of the 4 × 4 pixels
    // around the point, opaque, when that average's alpha is at least 201 of 255; else
    // (1, 0.98, 0.94). Cached by the image's size and the point truncated to integers.
    QColor pixel(const QImage& img, double x, double y);
    // The fur colour of the typing paws, sampled from the front artwork; cached per `c.id`.
    QColor pawColor(const Char& c);
    // The box of the visible foot of `leg`, sprite pixels: the opaque (alpha > 128) bounds
    // of its piece, else the leg's own rectangle.
    Rect footBox(const Leg& leg);
    // A front-artwork pixel position as points from the anchor and the ground line, y up;
    // (0, 0) when the front artwork is missing.
    Vec2 px2pt(const Char& c, double x, double y);
    // The horizontal offset from the anchor, in points, of typing paw `i` (0 or 1).
    double pawX(const Char& c, int i);
    // The front artwork's pixel height, when it loads (for `Pet::frontPixels`).
    std::optional<double> frontPixelHeight(const Char& c);
    // The outline of artwork `name`'s ink (for the frame gate), or null when it does not
    // load.
    const ArtOutline* outline(std::string_view name) override;

    // Sets `g` to the body's point space without the artwork scale: (0, 0) is the body's
    // ground anchor, one unit one point, with the body's shift, rotation and squash.
    static void bodySpace(Canvas& g, const Char& c, const Motion& m, double cx, double base);
    // Cuts `src` from `img` and stretches it into `dst`, upright in a y-down space; nothing
    // when the cut lies outside the image. Both rectangles in sprite pixels.
    static void blit(Canvas& g, const QImage& img, const QRectF& src, const QRectF& dst);

    // The overlays' fonts and text outlines.
    GlyphCache& glyphs() { return glyphs_; }

    // Cache sizes, for diagnostics: decoded images, and slices with punched images.
    std::size_t imageCount() const { return images_.size(); }
    std::size_t sliceCount() const { return slices_.size(); }

  private:
    // The key of a cached slice: its kind, a name, up to four integers and a piece name.
    struct SliceKey {
        int kind;
        std::string name;
        int a, b, c, d;
        std::string piece;
    };
    struct SliceRef {
        int kind;
        std::string_view name;
        int a, b, c, d;
        std::string_view piece;
    };
    struct SliceHash {
        using is_transparent = void;
        std::size_t operator()(const SliceRef& k) const;
        std::size_t operator()(const SliceKey& k) const;
    };
    struct SliceEq {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& x, const B& y) const {
            return x.kind == y.kind && x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d &&
                   std::string_view(x.name) == std::string_view(y.name) &&
                   std::string_view(x.piece) == std::string_view(y.piece);
        }
    };

    const QImage* slice(const SliceRef& key, const QImage& img, const QRect& rect);
    const QImage* findPunched(std::string_view name, int variant) const;
    const QImage* makePunched(std::string_view name, int variant, const QImage& img, QSizeF space,
                              std::span<const QRectF> holes);
    // A still picture and what it was recorded for.
    struct Still {
        QTransform device;
        QRectF bounds;
        Layer layer;
    };
    const Layer* findStill(std::string_view name, const QTransform& device,
                           const QRectF& bounds) const;
    const Layer& keepStill(std::string_view name, const QTransform& device, const QRectF& bounds,
                           Layer layer);
    // The colour around (x, y) as `pixel` takes it, with `fallback` for a see-through area.
    static QColor sample(const QImage& img, double x, double y, const QColor& fallback);

    std::string artDir_;
    std::map<std::string, QImage, std::less<>> images_;
    // Files that exist but would not decode, by the size and time stamp they had then: tried
    // again only once they change, so a damaged file costs no decoding (nor a log line) per frame.
    std::map<std::string, std::pair<qint64, qint64>, std::less<>> undecodable_;
    std::unordered_map<SliceKey, QImage, SliceHash, SliceEq> slices_;
    std::map<std::tuple<int, int, int, int>, QColor> pixels_;
    std::map<std::string, QColor, std::less<>> pawColors_;
    std::map<std::string, Rect, std::less<>> footBoxes_;
    std::map<std::string, ArtOutline, std::less<>> outlines_;
    std::map<std::string, Still, std::less<>> stills_;
    GlyphCache glyphs_;
};

// Gives `pet` the front artwork's height from `store` (for `pet.walkSpeed()`).
void attachArtwork(Pet& pet, ArtStore& store);

// The integral pixel rectangle of `r` (grown outwards) inside `img`; none when empty.
std::optional<QRect> cutRect(const QImage& img, const QRectF& r);

}  // namespace pets
