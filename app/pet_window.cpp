#include "app/pet_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "app/qt_desktop.h"
#include "app/x11_display.h"
#include "render/ink_bounds.h"

namespace pets {

namespace {

const QSize kWinSize(kWinW, kWinH);
constexpr qint64 kShapeEveryMs = 100;  // the least time between two shapes sent
// Qt's raster engine shares a copy of many more rows out to the threads of the pool, and
// without a compositor (the window's 24-bit pixels) the window's picture is such a copy: the
// wake-ups cost more than they save.
constexpr int kPaintRows = 32;

// Milliseconds on the monotonic clock, which setting the system clock does not move.
qint64 monotonicMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Horizontal runs of points whose pixel (sampled at each point's top-left device pixel) is at
// least half opaque, one-point-high rectangles in window points. (Measured on a frame of
// the pet: about 0.1 ms, where QImage::createAlphaMask and QRegion(QBitmap) take about 2 ms.)
// `runs` is reused from frame to frame, so a steady frame allocates nothing.
void silhouetteRuns(const QImage& frame, std::vector<QRect>& runs) {
    const double ratio = frame.devicePixelRatio();
    std::array<int, kWinW> columns{};  // the device pixel column of each point
    for (int x = 0; x < kWinW; ++x)
        columns[x] = std::min(static_cast<int>(x * ratio), frame.width() - 1);
    // Premultiplied ARGB keeps alpha in the top byte: at least half opaque is >= 0x80000000.
    const auto opaque = [](QRgb pixel) { return pixel >= 0x80000000u; };
    runs.clear();
    for (int y = 0; y < kWinH; ++y) {
        const int row = std::min(static_cast<int>(y * ratio), frame.height() - 1);
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(row));
        int x = 0;
        while (x < kWinW) {
            while (x < kWinW && !opaque(pixels[columns[x]]))
                ++x;
            const int start = x;
            while (x < kWinW && opaque(pixels[columns[x]]))
                ++x;
            if (x > start) runs.emplace_back(start, y, x - start, 1);
        }
    }
}

}  // namespace

PetView::PetView(QWidget* parent) : QWidget(parent) {
    setFixedSize(kWinSize);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// At a whole device pixel ratio the picture is copied in bands of at most kPaintRows device
// rows (each band's edges on whole device pixels), else in one piece.
void PetView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int whole = static_cast<int>(frame.devicePixelRatio());
    if (whole != frame.devicePixelRatio() || whole < 1) {
        painter.drawImage(rect(), frame);
    } else {
        const QRect area = event->rect() & rect();
        const int band = std::max(1, kPaintRows / whole);
        for (int y = area.top(); y <= area.bottom(); y += band) {
            const QRect part(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y));
            painter.drawImage(part, frame, QRect(part.topLeft() * whole, part.size() * whole));
        }
    }
    if (onFirstPaint) {
        const std::function<void()> done = std::move(onFirstPaint);
        onFirstPaint = nullptr;
        done();
    }
}

void PetView::mousePressEvent(QMouseEvent* event) {
    if (!input_) return;
    if (event->button() == Qt::RightButton) {
        input_->rightMouseDown();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // Multi-click counting: presses within the user's double-click interval (by the events'
    // own times) and a few pixels of each other count up; the count goes with the release.
    const quint64 pressMs = event->timestamp();
    const QPointF at = event->globalPosition();
    const bool quick =
        lastPressMs_ && pressMs >= *lastPressMs_ &&
        pressMs - *lastPressMs_ <=
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool near = (at - lastPressAt_).manhattanLength() <=
                      QGuiApplication::styleHints()->mouseDoubleClickDistance();
    clickCount_ = quick && near ? clickCount_ + 1 : 1;
    lastPressMs_ = pressMs;
    lastPressAt_ = at;
    lastGlobal_ = at;
    input_->mouseDown(toYUp(at));
}

void PetView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PetView::mouseMoveEvent(QMouseEvent* event) {
    if (!input_ || !(event->buttons() & Qt::LeftButton)) return;
    const QPointF at = event->globalPosition();
    const QPointF delta = at - lastGlobal_;
    lastGlobal_ = at;
    input_->mouseDragged(toYUp(at), {delta.x(), -delta.y()});
}

void PetView::mouseReleaseEvent(QMouseEvent* event) {
    if (input_ && event->button() == Qt::LeftButton) input_->mouseUp(clickCount_);
}

PetWindow::PetWindow()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint),
      view_(new PetView(this)) {
    // Where the window manager would not keep a managed window above others on every
    // workspace (wlroots compositors' XWayland, bare X servers), the window goes around it:
    // an override-redirect window stays where it is put, above the managed ones, everywhere,
    // and is never given the focus.
    const bool aroundManager = x11::active() && !x11::managerKeepsAboveOnEveryWorkspace();
    if (aroundManager) setWindowFlag(Qt::BypassWindowManagerHint);
    // Under a Wayland compositor (sway 1.7 and mutter 43 tried) Xwayland hands a window every
    // click on its surface, whatever its input shape: the window covers only the pet.
    fitsToPet_ = x11::underWayland();
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    shown_ = QRect(QPoint(0, 0), kWinSize);
    if (fitsToPet_) {
        resize(kWinSize);
    } else {
        setFixedSize(kWinSize);
    }
    view_->frame = QImage(kWinSize * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    view_->frame.setDevicePixelRatio(devicePixelRatioF());
    view_->frame.fill(Qt::transparent);
}

void PetWindow::show() {
    x11::prepareWindow(winId());
    compositor_ = !x11::active() || x11::hasCompositor();
    applyInputBox();
    QWidget::show();
}

void PetWindow::moveTo(double x, double y) {
    const QPoint target(static_cast<int>(std::lround(x)),
                        static_cast<int>(std::lround(primaryBottomEdge() - (y + kWinH))));
    if (target == position_) return;
    position_ = target;
    move(target + shown_.topLeft());
}

// A shape held back counts from when it may be sent.
bool PetWindow::wouldDraw(const Pet& pet, double ahead) const {
    const bool shapeDue =
        !compositor_ && silhouetteHeld_ &&
        monotonicMs() + std::llround(ahead * 1000) - lastShapeMs_ >= kShapeEveryMs;
    return painter_ && (shapeDue || look_(pet, devicePixelRatioF()));
}

// Qt keeps the geometry as the window system reports it in configure events.
Vec2 PetWindow::origin() const {
    const QPoint topLeft = geometry().topLeft() - shown_.topLeft();
    return {static_cast<double>(topLeft.x()), primaryBottomEdge() - (topLeft.y() + kWinH)};
}

void PetWindow::setInputBox(const ScreenRect& box) {
    if (!inputBox_.null && box.x == inputBox_.x && box.y == inputBox_.y && box.w == inputBox_.w &&
        box.h == inputBox_.h) {
        return;
    }
    inputBox_ = box;
    inputBoxRatio_ = 0;
    if (testAttribute(Qt::WA_WState_Created)) applyInputBox();
}

// On X11 the box is the window's input shape, in device pixels, and leaves the visible
// shape (the silhouette without a compositor) alone; the server takes clicks only where both
// allow. Elsewhere Qt's window mask is the input region (Wayland's own windows). A window
// fitted to the pet takes the clicks wherever it is.
void PetWindow::applyInputBox() {
    const qreal ratio = devicePixelRatioF();
    if (inputBox_.null || ratio == inputBoxRatio_ || fitsToPet_) return;
    inputBoxRatio_ = ratio;
    const QRectF points(inputBox_.x, kWinH - inputBox_.maxY(), inputBox_.w, inputBox_.h);
    if (x11::active()) {
        x11::setInputRegion(
            winId(), QRectF(points.topLeft() * ratio, points.size() * ratio).toAlignedRect());
    } else {
        setMask(QRegion(points.toAlignedRect()));
    }
}

void PetWindow::requestRedraw() {
    QImage& frame = view_->frame;
    const qreal ratio = devicePixelRatioF();
    if (frame.devicePixelRatio() != ratio) {
        frame = QImage(kWinSize * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        applyInputBox();
    }
    followCompositor();
    // A picture that would look the same is neither rendered nor sent.
    if (!painter_ || !due_(ratio)) {
        if (!compositor_ && silhouetteHeld_) updateSilhouette();
        return;
    }
    QRect ink;
    worker_.run([&] {
        painter_(frame);
        ink = inkBounds(frame);
    });
    if (!compositor_) updateSilhouette();
    // Only where the pet was or is now: the rest of the window stays transparent.
    const QRect now = QRectF(QRectF(ink).topLeft() / ratio, QRectF(ink).size() / ratio)
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
    view_->update(now.united(lastInk_));
    lastInk_ = now;
    if (fitsToPet_) fitToPet(now);
}

// The window covers what the frame shows (`drawn`, frame points: the pet, its shadow, props
// and effects), in steps of 16 points so that it changes seldom; the pet's view inside it
// stays where it was on the screen.
void PetWindow::fitToPet(const QRect& drawn) {
    if (drawn.isEmpty()) return;
    constexpr int kStep = 16;
    const auto down = [](int v) { return v / kStep * kStep; };
    const auto up = [](int v, int limit) { return std::min(limit, (v + kStep) / kStep * kStep); };
    const QRect part(QPoint(down(drawn.left()), down(drawn.top())),
                     QPoint(up(drawn.right(), kWinW) - 1, up(drawn.bottom(), kWinH) - 1));
    if (part == shown_) return;
    shown_ = part;
    view_->move(-shown_.topLeft());
    setGeometry(QRect(position_ + shown_.topLeft(), shown_.size()));
}

// A compositing manager may start or stop while the pet runs: look at most once a second,
// on the first redraw asked for after it. (Other platforms always composite.)
void PetWindow::followCompositor() {
    const qint64 nowMs = monotonicMs();
    if (!x11::active() || nowMs - lastCompositorCheckMs_ < 1000) return;
    lastCompositorCheckMs_ = nowMs;
    const bool now = x11::hasCompositor();
    if (now == compositor_) return;
    compositor_ = now;
    silhouette_.clear();
    if (compositor_) clearMask();
}

// Without a compositor the transparent area would show black: shape the window to the
// pet's silhouette (alpha of at least one half) instead. The shape is compared as runs of
// opaque points and sent to the server only when it changed, at most ten times a second (a
// shape held back is sent on a later tick even when no new frame comes).
void PetWindow::updateSilhouette() {
    silhouetteRuns(view_->frame, runs_);
    if (runs_ == silhouette_) return;
    const qint64 nowMs = monotonicMs();
    silhouetteHeld_ = nowMs - lastShapeMs_ < kShapeEveryMs;
    if (silhouetteHeld_) return;
    lastShapeMs_ = nowMs;
    silhouette_.swap(runs_);
    QRegion region;
    region.setRects(silhouette_.data(), static_cast<int>(silhouette_.size()));
    setMask(region);
}

}  // namespace pets
