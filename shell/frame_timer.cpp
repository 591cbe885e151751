/*
 * Drives the tick with a single-shot timer that fire() arms anew after each tick. nextFrame_ is
 * the earliest deadline for another tick and armedFor_ the one the timer runs to; wake() re-arms
 * only when armedFor_ is later. start() needs the application object to exist.
 */
#include "shell/frame_timer.h"

#include <QCoreApplication>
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

FrameTimer::FrameTimer(std::function<double()> tick, std::function<void()> woken)
    : tick_(std::move(tick)),
      woken_(std::move(woken)),
      pacer_(steadySeconds(), kFramePeriod),
      wakes_(&timer_, [this] { wake(); }) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

FrameTimer::~FrameTimer() {
    // The application object may be gone already, and its event filters with it.
    if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(&wakes_);
}

void FrameTimer::start() {
    QCoreApplication::instance()->installEventFilter(&wakes_);
    const double now = steadySeconds();
    nextFrame_ = now + pacer_.delayAfter(now);
    arm(nextFrame_, now);
}

void FrameTimer::wake() {
    woken_();
    if (armedFor_ <= nextFrame_) return;
    arm(nextFrame_, steadySeconds());
}

void FrameTimer::fire() {
    const double wait = tick_();
    const double now = steadySeconds();
    nextFrame_ = now + pacer_.delayAfter(now);
    // A wait of 0.05 s rounds to 3 frames, so the timer runs to two periods past nextFrame_;
    // anything shorter than a frame counts as 1.
    const double frames = std::max(1.0, std::round(wait / kFramePeriod));
    arm(nextFrame_ + (frames - 1) * kFramePeriod, now);
}

void FrameTimer::arm(double deadline, double now) {
    armedFor_ = deadline;
    timer_.start(std::max(0, static_cast<int>(std::lround((deadline - now) * 1000))));
}

}  // namespace pets
