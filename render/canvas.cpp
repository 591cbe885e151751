/*
 * Wraps a QPainter whose y axis is flipped once, on construction, so callers work with y growing
 * upwards. Upright images and text flip back through a short-lived local transform, while recorded
 * layers are placed directly in device pixels. Canvas and caller share one painter state stack, so
 * the caller's saves and restores must balance before the canvas goes.
 */
#include "render/canvas.h"

#include <QBrush>
#include <QList>
#include <QPen>
#include <QTransform>
#include <numbers>

namespace pets {

namespace {

QPen penFor(const Stroke& s) {
    QPen pen(s.color, s.width, Qt::SolidLine, s.roundCap ? Qt::RoundCap : Qt::FlatCap,
             s.roundJoin ? Qt::RoundJoin : Qt::MiterJoin);
    // A width of 0 would divide by zero, so such a stroke stays solid. Dashes of 3 at width 1.1
    // become about 2.73; Qt expects an even number of entries.
    if (!s.dash.empty() && s.width > 0) {
        // Qt measures dashes in line widths.
        QList<qreal> pattern;
        for (double length : s.dash)
            pattern.append(length / s.width);
        pen.setDashPattern(pattern);
    }
    return pen;
}

}  // namespace

Canvas::Canvas(QPainter& painter, double viewHeight) : p_(painter) {
    p_.save();
    // Qt applies the later call to points first: y is negated, then shifted. In a view 200 tall, y
    // = 0 lands at 200 and y = 200 at 0.
    p_.translate(0, viewHeight);
    p_.scale(1, -1);
}

// Adds no flip: record() has already set a transform that contains it, and a second one would turn
// the picture over.
Canvas::Canvas(QPainter& painter) : p_(painter) {
    p_.save();
}

Canvas::~Canvas() {
    p_.restore();
}

void Canvas::rotate(double radians) {
    // Qt turns from +x towards +y; with y up that is counter-clockwise.
    p_.rotate(radians * 180 / std::numbers::pi);
}

void Canvas::clipRect(const QRectF& r) {
    p_.setClipRect(r, Qt::IntersectClip);
}

void Canvas::clipPath(const QPainterPath& path) {
    p_.setClipPath(path, Qt::IntersectClip);
}

void Canvas::fillPath(const QPainterPath& path, const QColor& color) {
    p_.fillPath(path, color);
}

void Canvas::fillPathWithImage(const QPainterPath& path, const QImage& image,
                               const QTransform& placement) {
    if (image.isNull()) return;
    QBrush brush(image);
    // `placement` starts from image pixels with y down, so it must contain a flip itself for the
    // image to stand upright in a y-up space.
    brush.setTransform(placement);
    p_.fillPath(path, brush);
}

void Canvas::strokePath(const QPainterPath& path, const Stroke& stroke) {
    p_.strokePath(path, penFor(stroke));
}

void Canvas::fillRect(const QRectF& r, const QColor& color) {
    p_.fillRect(r, color);
}

void Canvas::fillEllipse(const QRectF& r, const QColor& color) {
    // Pen and brush persist between calls; without this an earlier stroke's pen would outline the
    // ellipse.
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawEllipse(r);
}

void Canvas::strokeEllipse(const QRectF& r, const Stroke& stroke) {
    p_.setPen(penFor(stroke));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(r);
}

void Canvas::strokeLine(QPointF from, QPointF to, const Stroke& stroke) {
    p_.setPen(penFor(stroke));
    p_.drawLine(from, to);
}

template <typename Draw>
void Canvas::withLocal(const QTransform& local, Draw draw) {
    const QTransform outer = p_.worldTransform();
    // Qt multiplies row vectors, so `local` acts first and `outer` second. Only the transform is
    // put back afterwards; a pen or font set by `draw` stays.
    p_.setWorldTransform(local * outer);
    draw();
    p_.setWorldTransform(outer);
}

template <typename Draw>
void Canvas::withLocal(double m11, double m22, double dx, double dy, Draw draw) {
    withLocal(QTransform(m11, 0, 0, m22, dx, dy), draw);
}

void Canvas::drawImage(const QRectF& r, const QImage& image) {
    if (image.isNull() || r.width() <= 0 || r.height() <= 0) return;
    withLocal(1, -1, r.x(), r.y() + r.height(),
              [&] { p_.drawImage(QRectF(0, 0, r.width(), r.height()), image); });
}

// In the local space the image covers (0, 0) to (width, height) with y down.
void Canvas::drawImageRaised(const QRectF& r, const QImage& image, const QRectF& source,
                             double leftUp, double rightUp) {
    if (image.isNull() || r.width() <= 0 || r.height() <= 0 || source.isEmpty()) return;
    // A vertical shear: with width 10, `leftUp` 1 and `rightUp` 3 the slope is 0.2, so the middle
    // column rises by 1 + 5 * 0.2 = 2.
    const QTransform local(1, (rightUp - leftUp) / r.width(), 0, -1, r.x(),
                           r.y() + r.height() + leftUp);
    withLocal(local, [&] { p_.drawImage(QRectF(0, 0, r.width(), r.height()), image, source); });
}

void Canvas::drawImageShifted(const QRectF& r, const QImage& image, const QRectF& source,
                              double bottomRight, double topRight) {
    if (image.isNull() || r.width() <= 0 || r.height() <= 0 || source.isEmpty()) return;
    // Local y runs down from the top edge: with height 20, `topRight` 4 and `bottomRight` 0 the
    // factor is -0.2, and the middle row moves by 4 - 2 = 2.
    const QTransform local(1, 0, (bottomRight - topRight) / r.height(), -1, r.x() + topRight,
                           r.y() + r.height());
    withLocal(local, [&] { p_.drawImage(QRectF(0, 0, r.width(), r.height()), image, source); });
}

void Canvas::drawImageYDown(const QRectF& r, const QImage& image, const QRectF& source) {
    // Qt reads an empty source as "the rest of the image": never pass one on.
    if (image.isNull() || source.width() <= 0 || source.height() <= 0) return;
    p_.drawImage(r, image, source);
}

QImage Canvas::layerImage(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are uninitialised.
    image.fill(Qt::transparent);
    return image;
}

void Canvas::drawLayer(const Layer& layer, const QTransform& move) {
    if (layer.image.isNull()) return;
    // The world transform that undoes the device's own scale (its pixel ratio), after `move`
    // carried into device pixels.
    const QTransform device = p_.deviceTransform();
    const QTransform scale = p_.worldTransform().inverted() * device;
    p_.save();
    // Qt appends `scale` to the world transform, so its inverse cancels it and leaves device⁻¹ *
    // move * device. With no move that is the identity, and pixels land unsampled; at pixel ratio
    // 2 a move of 5 points up becomes 10 pixels up.
    p_.setWorldTransform(device.inverted() * move * device * scale.inverted());
    p_.drawImage(QPointF(layer.origin), layer.image);
    p_.restore();
}

void Canvas::fillText(QPointF at, const GlyphRun& run, double size, const QColor& color) {
    // The baseline sits a descent above `at`: at size 10, descent 0.2 and y = 5, it lies at 7.
    withLocal(size, -size, at.x(), at.y() + run.descent * size,
              [&] { p_.fillPath(run.outline, color); });
}

void Canvas::drawText(QPointF at, const QString& text, const QFont& font, double descent,
                      const QColor& color) {
    withLocal(1, -1, at.x(), at.y() + descent, [&] {
        p_.setFont(font);
        p_.setPen(color);
        p_.drawText(QPointF(0, 0), text);
    });
}

}  // namespace pets
