#pragma once
// An event filter for the application that calls `wake` for every event that could change
// what the pet does: input to the app's own windows, a watched socket that has something to
// read (the idle watcher's raw input, a bus connection), a queued call (the pet bus's
// messages), a timer (the delayed steps of a joint action; not the timer `own`, the frame
// timer itself). It never takes an event away.

#include <QObject>
#include <functional>

namespace pets {

class WakeEvents final : public QObject {
  public:
    WakeEvents(const QObject* own, std::function<void()> wake)
        : own_(own), wake_(std::move(wake)) {}

    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const QObject* own_;
    std::function<void()> wake_;
};

}  // namespace pets
