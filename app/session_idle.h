#pragma once
// Seconds since any input where the X server cannot tell (Wayland without XWayland input):
// the session's idle monitor on D-Bus (GNOME's or the freedesktop screen saver's), asked at
// most once a second; without one, the time since the pointer last moved.

#include <QElapsedTimer>
#include <QPoint>
#include <QString>

namespace pets {

class SessionIdle {
  public:
    SessionIdle();
    // Seconds since input; `pointer` is this frame's pointer position.
    double secondsSinceInput(QPoint pointer);

  private:
    double askMonitor();

    QString service_;  // the idle monitor found at start-up; empty: none
    QString path_;
    QString interface_;
    QString method_;
    QElapsedTimer sinceAsked_;
    double lastAnswer_ = 0;
    QPoint lastPointer_;
    QElapsedTimer sincePointerMoved_;
};

}  // namespace pets
