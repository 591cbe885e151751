/*
 * Turns mouse events into calls on the attached PointerInput, flipping Qt's downward y to upward.
 * A press sets the click count and the point that drags are measured from; release passes the
 * count on.
 */
#include "shell/pet_gestures.h"

#include <QGuiApplication>
#include <QStyleHints>

#include "shell/qt_desktop.h"

namespace pets {

void PetGestures::press(const QMouseEvent& event) {
    if (!input_) return;
    if (event.button() == Qt::RightButton) {
        input_->rightMouseDown();
        return;
    }
    if (event.button() != Qt::LeftButton) return;
    const quint64 pressMs = event.timestamp();
    const QPointF at = event.globalPosition();
    // The times are unsigned, so an earlier timestamp must be ruled out before subtracting. With
    // an interval of 400 ms, presses in one place at 1000, 1300 and 1800 count 1, 2, 1.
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

void PetGestures::move(const QMouseEvent& event) {
    if (!input_ || !(event.buttons() & Qt::LeftButton)) return;
    const QPointF at = event.globalPosition();
    const QPointF delta = at - lastGlobal_;
    // Each delta is the step since the last event, not since the press.
    lastGlobal_ = at;
    input_->mouseDragged(toYUp(at), {delta.x(), -delta.y()});
}

void PetGestures::release(const QMouseEvent& event) {
    if (input_ && event.button() == Qt::LeftButton) input_->mouseUp(clickCount_);
}

}  // namespace pets
