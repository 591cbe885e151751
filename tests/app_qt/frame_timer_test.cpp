// The frame timer on a real event loop: which of the application's events wake it, and a wake
// bringing a long wait's tick forward, after the `woken` hook ran.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "shell/frame_timer.h"
#include "shell/wake_events.h"

namespace pets {
namespace {

TEST(WakeEvents, InputSocketsQueuedCallsAndOtherTimersWakeButNotTheFrameTimerOrPainting) {
    QObject own;
    QObject other;
    int wakes = 0;
    WakeEvents filter(&own, [&wakes] { ++wakes; });
    struct Case {
        QEvent::Type type;
        QObject* to;
        bool wakes;
    };
    for (const Case& k : std::vector<Case>{{QEvent::MouseButtonPress, &other, true},
                                           {QEvent::MouseButtonRelease, &other, true},
                                           {QEvent::MouseMove, &other, true},
                                           {QEvent::KeyPress, &other, true},
                                           {QEvent::SockAct, &other, true},
                                           {QEvent::MetaCall, &other, true},
                                           {QEvent::Timer, &other, true},
                                           {QEvent::Timer, &own, false},
                                           {QEvent::UpdateRequest, &other, false},
                                           {QEvent::Paint, &other, false},
                                           {QEvent::Expose, &other, false}}) {
        wakes = 0;
        QEvent event(k.type);
        EXPECT_FALSE(filter.eventFilter(k.to, &event)) << "never taken away";
        EXPECT_EQ(wakes, k.wakes ? 1 : 0) << k.type;
    }
}

// Polls the event loop until `done` or 20 s have passed.
bool spinUntil(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

TEST(FrameTimer, AWakeBringsTheNextTickForwardFromALongWaitAfterTheHook) {
    std::vector<std::string> log;
    FrameTimer timer(
        [&log] {
            log.push_back("tick");
            return 600.0;  // ten minutes: no tick would come by itself in this test
        },
        [&log] { log.push_back("woken"); });
    timer.start();
    ASSERT_TRUE(spinUntil([&] { return log.size() == 1; }));
    EXPECT_EQ(log, std::vector<std::string>{"tick"});

    QObject target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::KeyPress));
    ASSERT_TRUE(spinUntil([&] { return log.size() >= 3; }));
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "woken", "tick"}));
}

}  // namespace
}  // namespace pets
