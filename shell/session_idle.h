#pragma once
// Seconds since any input from the session's idle monitor on D-Bus (GNOME's or the
// freedesktop screen saver's), asked at most once a second. Where the X server sees every
// pointer move (an X11 session) and there is no monitor, the time since the pointer last
// moved stands in.

#include <QElapsedTimer>
#include <QPoint>
#include <QString>
#include <optional>

namespace pets {

class SessionIdle {
  public:
    // `pointerStandsIn`: without a monitor, answer with the time since the pointer moved.
    explicit SessionIdle(bool pointerStandsIn);
    // Whether an idle monitor answers.
    bool available() const { return !service_.isEmpty(); }
    // Seconds since input; `pointer` is this frame's pointer position. Negative when neither
    // a monitor nor the pointer can tell.
    double secondsSinceInput(QPoint pointer);

  private:
    std::optional<double> askMonitor();
    double sincePointerMoved() const;

    bool pointerStandsIn_;
    QString service_;  // the idle monitor found at start-up; empty: none
    QString path_;
    QString interface_;
    QString method_;
    QElapsedTimer sinceAsked_;
    QElapsedTimer sinceAnswer_;
    double lastAnswer_ = 0;  // seconds, as of sinceAnswer_
    QPoint lastPointer_;
    QElapsedTimer sincePointerMoved_;
};

}  // namespace pets
