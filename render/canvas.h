#pragma once
// The renderer's drawing surface: a QPainter seen in view points with the origin at the
// bottom-left and y growing upwards. Positive angles turn counter-clockwise. Images and text
// come out upright in that space; `drawImageYDown` serves local spaces whose y axis points
// down (an artwork's sprite pixels). Everything a painter changes lives in the painter's
// state stack, so save()/restore() bracket every change.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <vector>

#include "render/placement.h"

namespace pets {

// How a path is stroked. Widths and dash lengths are in the current space's units; the
// defaults are those of a fresh drawing state (width 1, flat caps, miter joins, solid).
struct Stroke {
    QColor color;
    double width = 1;
    bool roundCap = false;
    bool roundJoin = false;
    std::vector<double> dash = {};  // on, off, on, … lengths from phase 0; empty = solid
};

// A text's outline at a font size of 1: baseline at y = 0, y pointing down, x from 0.
// `descent` is the font's descent at size 1 (the distance from the baseline to the bottom
// of the line box).
struct GlyphRun {
    QPainterPath outline;
    double descent = 0;
};

// A picture kept in device pixels: `image` (device pixel ratio 1) belongs with its top-left
// pixel at `origin` on the device it was recorded for.
struct Layer {
    QImage image;
    QPoint origin;
};

class Canvas {
  public:
    // Flips `painter` once so that y grows upwards from the bottom of a view `viewHeight`
    // points tall; the painter's state is restored when the canvas goes. Render hints are
    // the caller's (antialiasing and smooth image transforms for the pet).
    Canvas(QPainter& painter, double viewHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void save() { p_.save(); }
    void restore() { p_.restore(); }

    // Everything drawn until the matching restore() is multiplied by `alpha` (0 … 1).
    void setAlpha(double alpha) { p_.setOpacity(alpha); }
    // Whether shape and image edges are antialiased until the matching restore() (they are
    // when the painter's hints say so).
    void setAntialias(bool on) { p_.setRenderHint(QPainter::Antialiasing, on); }
    void translate(double dx, double dy) { p_.translate(dx, dy); }
    // Counter-clockwise when y points up.
    void rotate(double radians);
    void scale(double sx, double sy) { p_.scale(sx, sy); }
    // Everything drawn from now on goes through `map` first.
    void transform(const Affine& map) {
        p_.setWorldTransform(QTransform(map.a, map.b, map.c, map.d, map.e, map.f) *
                             p_.worldTransform());
    }

    // Intersects the clip with a rectangle, or with a path under the path's own fill rule
    // (Qt::WindingFill: non-zero; Qt::OddEvenFill: even-odd).
    void clipRect(const QRectF& r);
    void clipPath(const QPainterPath& path);

    // Fills under the path's fill rule.
    void fillPath(const QPainterPath& path, const QColor& color);
    // … with the pixels of `image`, which `placement` maps into the current space (the image
    // repeats beyond its edges), sampled as drawImage() samples.
    void fillPathWithImage(const QPainterPath& path, const QImage& image,
                           const QTransform& placement);
    void strokePath(const QPainterPath& path, const Stroke& stroke);
    void fillRect(const QRectF& r, const QColor& color);
    // The ellipse inscribed in `r`.
    void fillEllipse(const QRectF& r, const QColor& color);
    void strokeEllipse(const QRectF& r, const Stroke& stroke);
    void strokeLine(QPointF from, QPointF to, const Stroke& stroke);

    // Stretches `image` into `r` upright for a y-up space: the image's top row lies along
    // r's top edge (its largest y).
    void drawImage(const QRectF& r, const QImage& image);
    // The pixels `source` of `image` stretched into `r` as drawImage() does, bent: the
    // source's left edge is raised by `leftUp` and its right edge by `rightUp`, the columns
    // between by what lies on a straight line between them. Smooth sampling reads the pixels
    // that `source` touches, and no others.
    void drawImageRaised(const QRectF& r, const QImage& image, const QRectF& source, double leftUp,
                         double rightUp);
    // … bent the other way: the source's bottom edge is moved right by `bottomRight` and its
    // top edge by `topRight`, the rows between by what lies on a straight line between them.
    void drawImageShifted(const QRectF& r, const QImage& image, const QRectF& source,
                          double bottomRight, double topRight);
    // Stretches the pixels `source` of `image` into `r` for a y-down space: the source's top
    // row lies along r's smallest y. `source` must lie inside the image and be non-empty.
    void drawImageYDown(const QRectF& r, const QImage& image, const QRectF& source);

    // The current space's map to device pixels.
    QTransform deviceTransform() const { return p_.deviceTransform(); }
    // What `paint(Canvas&)` draws over `bounds` (current space), recorded in device pixels
    // with this canvas's transform and render hints, on a transparent layer.
    template <typename Paint>
    Layer record(const QRectF& bounds, Paint&& paint);
    // Draws `layer` where it was recorded, pixel for pixel, at the canvas's opacity; with
    // `move` (in the current space) applied to it, smoothly sampled.
    void drawLayer(const Layer& layer, const QTransform& move = {});

    // Fills `run` at font size `size` with the bottom-left corner of its line box at `at`,
    // upright.
    void fillText(QPointF at, const GlyphRun& run, double size, const QColor& color);
    // Draws `text` in `font` (colour glyphs keep their colours) with the bottom-left corner
    // of its line box at `at`, upright; `descent` is the font's descent.
    void drawText(QPointF at, const QString& text, const QFont& font, double descent,
                  const QColor& color);

  private:
    // A canvas over `painter` as it is set up; its state is restored when the canvas goes.
    explicit Canvas(QPainter& painter);
    static QImage layerImage(const QSize& size);

    // Runs `draw` with a local transform (m11, m22 scaling, then moved to dx, dy) set on top
    // of the current one.
    template <typename Draw>
    void withLocal(double m11, double m22, double dx, double dy, Draw draw);
    // … with the local transform `local`.
    template <typename Draw>
    void withLocal(const QTransform& local, Draw draw);

    QPainter& p_;
};

template <typename Paint>
Layer Canvas::record(const QRectF& bounds, Paint&& paint) {
    const QTransform device = p_.deviceTransform();
    const QRect area = device.mapRect(bounds).toAlignedRect();
    if (area.isEmpty()) return {};
    Layer layer{layerImage(area.size()), area.topLeft()};
    QPainter painter(&layer.image);
    painter.setRenderHints(p_.renderHints());
    painter.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
    Canvas canvas(painter);
    paint(canvas);
    return layer;
}

}  // namespace pets
