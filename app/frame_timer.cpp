#include "app/frame_timer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pets {

namespace {

constexpr double kFramePeriod = 1.0 / 60;

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

FrameTimer::FrameTimer(std::function<void()> tick)
    : tick_(std::move(tick)), pacer_(steadySeconds(), kFramePeriod) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void FrameTimer::start() {
    arm(pacer_.delayAfter(steadySeconds()));
}

void FrameTimer::fire() {
    tick_();
    arm(pacer_.delayAfter(steadySeconds()));
}

void FrameTimer::arm(double delaySeconds) {
    timer_.start(std::max(1, static_cast<int>(std::lround(delaySeconds * 1000))));
}

}  // namespace pets
