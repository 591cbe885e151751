#pragma once
// The pet's window and its one view. The window is borderless, transparent, above normal
// windows, on every workspace, out of the taskbar and never focused; clicks fall through it
// everywhere but over the input box the controller gives (or, under Xwayland, which hears no
// input shape, beside the part of the frame the pet is drawn in, which is all the window then
// covers). The view shows the last rendered frame and turns
// Qt's mouse events into the pet's gestures (at the events' own global positions, so a busy
// frame never shifts where a press happened).

#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "app/frame_worker.h"
#include "app/pointer_input.h"
#include "app/window_host.h"

namespace pets {

// Paints one whole frame of the pet into `target` (kWinW × kWinH points at the image's device
// pixel ratio, transparent where there is no pet). Runs on the frame worker thread.
using FramePainter = std::function<void(QImage& target)>;
// Whether a new frame at `ratio` device pixels a point would look different from the one on
// screen (and, when it says so, takes the new one as shown). No: the window keeps its picture.
using FrameDue = std::function<bool(double ratio)>;
// Whether a frame of `pet` (any copy of the pet) at `ratio` would be due now; changes nothing.
using FrameWouldShow = std::function<bool(const Pet& pet, double ratio)>;

class PetView final : public QWidget {
  public:
    explicit PetView(QWidget* parent);
    // The gestures' receiver; events before this is set are ignored.
    void attach(PointerInput& input) { input_ = &input; }

    QImage frame;                        // what paintEvent shows
    std::function<void()> onFirstPaint;  // run once, after the first frame was painted

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    PointerInput* input_ = nullptr;
    QPointF lastGlobal_;
    std::optional<quint64> lastPressMs_;  // the last left press's event time; none yet
    QPointF lastPressAt_;
    int clickCount_ = 0;
};

class PetWindow final : public QWidget, public WindowHost {
  public:
    PetWindow();
    // The gestures' receiver, the frames' painter and the gate that says when a new frame is
    // due (and would be, for a pet looked at ahead); until then the window shows nothing and
    // ignores the pointer.
    void attach(PointerInput& input, FramePainter painter, FrameDue due, FrameWouldShow look) {
        view_->attach(input);
        painter_ = std::move(painter);
        due_ = std::move(due);
        look_ = std::move(look);
    }

    void show() override;
    void moveTo(double x, double y) override;
    Vec2 origin() const override;
    void setInputBox(const ScreenRect& box) override;
    void requestRedraw() override;
    bool wouldDraw(const Pet& pet, double ahead) const override;

    // Whether the window is override-redirect, kept above the others by no window manager
    // (its owner raises it again when an ordinary window comes over it).
    bool aroundManager() const { return windowFlags().testFlag(Qt::BypassWindowManagerHint); }

    // Runs `done` once, after the first frame was painted.
    void whenFirstPainted(std::function<void()> done) { view_->onFirstPaint = std::move(done); }

  private:
    void followCompositor();
    void updateSilhouette();
    void applyInputBox();
    void fitToPet(const QRect& drawn);

    PetView* view_;
    FramePainter painter_;
    FrameDue due_;
    FrameWouldShow look_;
    FrameWorker worker_;
    ScreenRect inputBox_;      // window points, y up; null: not set yet
    qreal inputBoxRatio_ = 0;  // the device pixel ratio it was last sent at; 0: not sent
    QPoint position_{-1, -1};  // the whole frame's top-left, global points (y down)
    // Under a compositor whose Xwayland gives the whole window the clicks (its input shape
    // unheard), the window shows only the part of the frame the pet is drawn in.
    bool fitsToPet_ = false;
    QRect shown_;  // the part of the frame the window shows, frame points (y down)
    bool compositor_ = true;
    qint64 lastCompositorCheckMs_ = 0;  // monotonic
    std::vector<QRect> silhouette_;     // the shape last sent, window points
    std::vector<QRect> runs_;           // this frame's shape, before it is compared
    qint64 lastShapeMs_ = 0;
    bool silhouetteHeld_ = false;  // a changed shape waits for the ten-a-second limit
    QRect lastInk_;                // where the last frame drew, window points
};

}  // namespace pets
