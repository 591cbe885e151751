#pragma once
// Delayed calls on the main thread's event loop; pending calls die with the scheduler.

#include <QObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "link/scheduler.h"

namespace pets {

class QtScheduler final : public Scheduler {
  public:
    void after(double seconds, std::function<void()> task) override {
        const auto ms = std::chrono::milliseconds(std::llround(std::max(seconds, 0.0) * 1000));
        QTimer::singleShot(ms, Qt::PreciseTimer, &context_, std::move(task));
    }

  private:
    QObject context_;
};

}  // namespace pets
