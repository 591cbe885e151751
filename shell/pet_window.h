#pragma once
// The pet's window. It is borderless, transparent, above normal windows, on every workspace,
// out of the taskbar and never focused; clicks fall through it everywhere but over the input
// box the controller gives (or, under Xwayland, which hears no input shape, beside the part of
// the frame the pet is drawn in, which is all the window then covers). It shows the last
// rendered frame (through a FramePresenter: straight to the X server where it can) and turns
// Qt's mouse events into the pet's gestures. Qt paints none of it.

#include <QImage>
#include <QWindow>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/pointer_input.h"
#include "app/window_host.h"
#include "shell/frame_presenter.h"
#include "shell/frame_worker.h"
#include "shell/frames_ahead.h"
#include "shell/pet_frames.h"
#include "shell/pet_gestures.h"

namespace pets {

class PetWindow final : public QWindow, public WindowHost {
  public:
    PetWindow();
    ~PetWindow() override;
    // The gestures' receiver and the pet's frames; until then the window shows nothing and
    // ignores the pointer.
    void attach(PointerInput& input, PetFrames& frames) {
        gestures_.attach(input);
        frames_ = &frames;
    }

    void show() override;
    void hide() override { QWindow::hide(); }
    void setSize(double size) override;
    void moveTo(double x, double y) override;
    Vec2 origin() const override;
    void setInputBox(const ScreenRect& box) override;
    void requestRedraw() override;
    void beginLookAhead(double sinceInput) override;
    bool drawsAhead(const Pet& pet, double ahead) override;
    void endLookAhead() override;

    // Whether the window is override-redirect, kept above the others by no window manager
    // (its owner raises it again when an ordinary window comes over it).
    bool aroundManager() const { return flags().testFlag(Qt::BypassWindowManagerHint); }

    // Runs `done` once, after the first frame was shown.
    void whenFirstPainted(std::function<void()> done) { onFirstPaint_ = std::move(done); }

  protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override { gestures_.press(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { gestures_.move(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { gestures_.release(*event); }

  private:
    // Shows `area` of the frame (frame points) where the window shows it.
    void present(const QRect& area);
    void followCompositor();
    // Sends the shape `runs_` wants, unless the window has it or the last went too recently.
    void sendSilhouette();
    void applyInputBox();
    bool fitToPet(const QRect& drawn);
    // The window covers `part` of the frame (frame points); true when that changed it.
    bool showPart(const QRect& part);
    // Whether frames are drawn ahead and kept (each with its shape without a compositor, and
    // its part of the frame in a window fitted to the pet): with a presenter that keeps them.
    bool drawsFramesAhead() const;
    // The frame's device pixel at the window's top-left.
    QPoint windowAt() const;
    // The whole frame's size, window points: the pet's window at its size.
    QSize frameSize() const;
    // The window and the frame for the pet's size: all of the frame shown, transparent.
    void sizeFrame();

    PetGestures gestures_;
    double size_ = 1;  // the pet's (Pet::size)
    QImage frame_;     // the last frame rendered, the whole window's at its device pixel ratio
    std::unique_ptr<FramePresenter> presenter_;  // once the window exists
    std::function<void()> onFirstPaint_;
    FramesAhead ahead_;
    std::optional<std::uint32_t> shownKept_;  // the kept frame on screen; none: frame_ is
    bool unmodelledAhead_ = false;  // this look-ahead keeps frames the gate does not model
    PetFrames* frames_ = nullptr;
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
    std::vector<QRect> runs_;           // the shape the frame shown wants, window points
    qint64 lastShapeMs_ = 0;
    bool silhouetteHeld_ = false;  // a changed shape waits for the ten-a-second limit
    QRect lastInk_;                // where the last frame drew, window points
};

}  // namespace pets
