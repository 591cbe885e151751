#pragma once
// Qt's mouse events on the pet's window as the pet's gestures, at the events' own global
// positions (so a busy frame never shifts where a press happened). Presses within the user's
// double-click interval and distance of each other count up; the count goes with the release.
// Every press comes here, the second of a double click too.

#include <QMouseEvent>
#include <QPointF>
#include <optional>

#include "app/pointer_input.h"

namespace pets {

class PetGestures {
  public:
    // The gestures' receiver; events before this is set are ignored.
    void attach(PointerInput& input) { input_ = &input; }

    void press(const QMouseEvent& event);
    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);

  private:
    PointerInput* input_ = nullptr;
    QPointF lastGlobal_;
    std::optional<quint64> lastPressMs_;  // the last left press's event time; none yet
    QPointF lastPressAt_;
    int clickCount_ = 0;
};

}  // namespace pets
