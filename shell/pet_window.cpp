#include "shell/pet_window.h"

#include <QExposeEvent>
#include <QGuiApplication>
#include <QRegion>
#include <QSurfaceFormat>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "render/ink_bounds.h"
#include "shell/backing_store_presenter.h"
#include "shell/qt_desktop.h"
#include "shell/silhouette.h"
#include "shell/window_part.h"
#include "shell/x11_display.h"
#include "shell/x11_frame_presenter.h"
#include "shell/xcb_tools.h"

namespace pets {

namespace {

constexpr qint64 kShapeEveryMs = 100;  // the least time between two shapes sent
// Seconds without input before frames the gate does not model are drawn ahead.
constexpr double kQuietForUnmodelledAhead = 0.25;

// Milliseconds on the monotonic clock, which setting the system clock does not move.
qint64 monotonicMs() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

}  // namespace

PetWindow::PetWindow() {
    setFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
             Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
    // Where the window manager would not keep a managed window above others on every
    // workspace (wlroots compositors' XWayland, bare X servers), the window goes around it:
    // an override-redirect window stays where it is put, above the managed ones, everywhere,
    // and is never given the focus.
    const bool aroundManager = x11::active() && !x11::managerKeepsAboveOnEveryWorkspace();
    if (aroundManager) setFlag(Qt::BypassWindowManagerHint);
    // Under a Wayland compositor (sway 1.7 and mutter 43 tried) Xwayland hands a window every
    // click on its surface, whatever its input shape: the window covers only the pet.
    fitsToPet_ = x11::underWayland();
    QSurfaceFormat format;
    format.setAlphaBufferSize(8);  // transparent where there is no pet
    setFormat(format);
    setSurfaceType(QSurface::RasterSurface);
    // Shown without taking the focus from the window that has it (Qt's xcb property).
    setProperty("_q_showWithoutActivating", true);
    sizeFrame();
}

PetWindow::~PetWindow() = default;

QSize PetWindow::frameSize() const {
    return {static_cast<int>(std::lround(kWinW * size_)),
            static_cast<int>(std::lround(kWinH * size_))};
}

void PetWindow::sizeFrame() {
    const QSize size = frameSize();
    shown_ = QRect(QPoint(0, 0), size);
    if (!fitsToPet_) {
        setMinimumSize(size);
        setMaximumSize(size);
    }
    resize(size);
    frame_ = QImage(size * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    frame_.setDevicePixelRatio(devicePixelRatio());
    frame_.fill(Qt::transparent);
}

// Nothing kept fits the new size: the next frame is drawn afresh and shown over all of it.
void PetWindow::setSize(double size) {
    if (size == size_) return;
    size_ = size;
    if (presenter_) {
        ahead_.clear(*presenter_);
        if (shownKept_) presenter_->drop(*shownKept_);
    }
    shownKept_.reset();
    sizeFrame();
    lastInk_ = shown_;
    silhouette_.clear();
    runs_.clear();
    inputBoxRatio_ = 0;
    position_ = QPoint(-1, -1);  // the next moveTo() places it
    if (frames_) frames_->redrawAll();
}

// The first time, before the window is mapped, its kind and presenter; shown again after
// hide(), its first expose shows the frame it showed.
void PetWindow::show() {
    if (!presenter_) {
        create();
        x11::prepareWindow(winId());
        compositor_ = !x11::active() || x11::hasCompositor();
        presenter_ = X11FramePresenter::forWindow(qtConnection(), winId());
        if (!presenter_) presenter_ = std::make_unique<BackingStorePresenter>(*this);
        applyInputBox();
    }
    QWindow::show();
}

void PetWindow::moveTo(double x, double y) {
    const QPoint target(
        static_cast<int>(std::lround(x)),
        static_cast<int>(std::lround(primaryBottomEdge() - (y + frameSize().height()))));
    if (target == position_) return;
    position_ = target;
    setPosition(target + shown_.topLeft());
}

// A frame the gate does not model is kept only for a pet exactly as the one looked at, which
// input changes at once: under a drag or a stroke such frames would be drawn for nothing.
void PetWindow::beginLookAhead(double sinceInput) {
    if (!frames_) return;
    frames_->beginLookAhead();
    unmodelledAhead_ = sinceInput >= kQuietForUnmodelledAhead;
    if (drawsFramesAhead()) ahead_.begin();
}

// A shape held back counts from when it may be sent.
bool PetWindow::drawsAhead(const Pet& pet, double ahead) {
    const bool shapeDue =
        !compositor_ && silhouetteHeld_ &&
        monotonicMs() + std::llround(ahead * 1000) - lastShapeMs_ >= kShapeEveryMs;
    if (!frames_) return false;
    const std::optional<FrameKey> key = frames_->dueAhead(pet, devicePixelRatio());
    if (key && drawsFramesAhead()) {
        if (key->pet && !unmodelledAhead_) {
            ahead_.close();
        } else {
            ahead_.expect(pet, *key);
        }
    }
    return shapeDue || key;
}

void PetWindow::endLookAhead() {
    if (frames_ && drawsFramesAhead())
        ahead_.end(*frames_, worker_, *presenter_, devicePixelRatio(),
                   {frameSize(), lastInk_, shown_, !compositor_, fitsToPet_});
}

bool PetWindow::drawsFramesAhead() const {
    return presenter_ && presenter_->keeps();
}

QPoint PetWindow::windowAt() const {
    return (QPointF(shown_.topLeft()) * frame_.devicePixelRatio()).toPoint();
}

// Qt keeps the geometry as the window system reports it in configure events.
Vec2 PetWindow::origin() const {
    const QPoint topLeft = geometry().topLeft() - shown_.topLeft();
    return {static_cast<double>(topLeft.x()),
            primaryBottomEdge() - (topLeft.y() + frameSize().height())};
}

void PetWindow::setInputBox(const ScreenRect& box) {
    if (!inputBox_.null && box.x == inputBox_.x && box.y == inputBox_.y && box.w == inputBox_.w &&
        box.h == inputBox_.h) {
        return;
    }
    inputBox_ = box;
    inputBoxRatio_ = 0;
    if (handle()) applyInputBox();
}

// On X11 the box is the window's input shape, in device pixels, and leaves the visible
// shape (the silhouette without a compositor) alone; the server takes clicks only where both
// allow. Elsewhere Qt's window mask is the input region (Wayland's own windows). A window
// fitted to the pet takes the clicks wherever it is.
void PetWindow::applyInputBox() {
    const qreal ratio = devicePixelRatio();
    if (inputBox_.null || ratio == inputBoxRatio_ || fitsToPet_) return;
    inputBoxRatio_ = ratio;
    const QRectF points(inputBox_.x, frameSize().height() - inputBox_.maxY(), inputBox_.w,
                        inputBox_.h);
    if (x11::active()) {
        x11::setInputRegion(
            winId(), QRectF(points.topLeft() * ratio, points.size() * ratio).toAlignedRect());
    } else {
        setMask(QRegion(points.toAlignedRect()));
    }
}

void PetWindow::requestRedraw() {
    const qreal ratio = devicePixelRatio();
    if (frame_.devicePixelRatio() != ratio) {
        frame_ = QImage(frameSize() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame_.setDevicePixelRatio(ratio);
        if (presenter_) ahead_.clear(*presenter_);
        applyInputBox();
    }
    followCompositor();
    // A picture that would look the same is neither rendered nor sent.
    if (!frames_ || !frames_->due(ratio)) {
        if (!compositor_ && silhouetteHeld_) sendSilhouette();
        return;
    }
    if (drawsFramesAhead()) {
        if (const auto kept = ahead_.take(frames_->shownKey(), lastInk_, shown_, *presenter_)) {
            if (fitsToPet_) showPart(kept->part);
            presenter_->showKept(kept->id, windowAt());
            if (shownKept_) presenter_->drop(*shownKept_);
            shownKept_ = kept->id;
            lastInk_ = kept->ink;
            if (!compositor_) {
                runs_ = kept->shape;
                sendSilhouette();
            }
            return;
        }
    }
    QRect now;  // where the frame draws, window points
    worker_.run([&] {
        frames_->paint(frame_, ratio);
        now = inkInPoints(frame_);
    });
    if (!compositor_) {
        silhouetteRuns(frame_, runs_);
        sendSilhouette();
    }
    // Only where the pet was or is now: the rest of the window stays transparent.
    const QRect changed = now.united(lastInk_);
    lastInk_ = now;
    if (fitsToPet_ && fitToPet(now)) return;
    present(changed);
}

// Before the window is shown there is nothing to present on; a window the server has not
// mapped yet takes the frame all the same (its first expose shows it again).
void PetWindow::present(const QRect& area) {
    if (!presenter_) return;
    const qreal ratio = frame_.devicePixelRatio();
    const QRect part = area & shown_;
    if (part.isEmpty()) return;
    presenter_->present(frame_, toDevicePixels(part, ratio), windowAt());
    if (shownKept_) {
        presenter_->drop(*shownKept_);
        shownKept_.reset();
    }
    if (onFirstPaint_) {
        const std::function<void()> done = std::move(onFirstPaint_);
        onFirstPaint_ = nullptr;
        done();
    }
}

// Without a compositor an uncovered window has lost its picture: all of it again.
void PetWindow::exposeEvent(QExposeEvent*) {
    if (!isExposed()) return;
    if (shownKept_) {
        presenter_->showKept(*shownKept_, windowAt());
    } else {
        present(shown_);
    }
}

// The window covers what the frame shows (`drawn`, frame points: the pet, its shadow, props
// and effects; fittedPart()); the frame stays where it was on the screen. True when the window
// changed: it then shows all of its part anew.
bool PetWindow::fitToPet(const QRect& drawn) {
    if (drawn.isEmpty() || !showPart(fittedPart(drawn, frameSize()))) return false;
    present(shown_);
    return true;
}

bool PetWindow::showPart(const QRect& part) {
    if (part == shown_) return false;
    shown_ = part;
    setGeometry(QRect(position_ + shown_.topLeft(), shown_.size()));
    return true;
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
    if (presenter_) ahead_.clear(*presenter_);
    if (compositor_) setMask(QRegion());
}

// Without a compositor the transparent area would show black: shape the window to the
// pet's silhouette (alpha of at least one half) instead. The shape is compared as runs of
// opaque points and sent to the server only when it changed, at most ten times a second (a
// shape held back is sent on a later tick even when no new frame comes).
void PetWindow::sendSilhouette() {
    if (runs_ == silhouette_) {
        silhouetteHeld_ = false;
        return;
    }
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
