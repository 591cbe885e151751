// The rendering thread's hand-off: each job runs on the worker's one thread, and run() returns
// only once the job is done, over many hand-offs in a row and across workers made and ended.
#include <gtest/gtest.h>

#include <thread>

#include "shell/frame_worker.h"

namespace pets {
namespace {

TEST(FrameWorker, RunsEveryJobOnItsOwnThreadAndReturnsWhenItIsDone) {
    const std::thread::id caller = std::this_thread::get_id();
    for (int workers = 0; workers < 20; ++workers) {
        FrameWorker worker;
        std::thread::id first;
        for (int i = 0; i < 500; ++i) {
            std::thread::id ran;
            int value = i;  // plain memory: the caller reads what the job wrote
            worker.run([&] {
                ran = std::this_thread::get_id();
                value = 2 * value + 1;
            });
            ASSERT_EQ(value, 2 * i + 1);
            ASSERT_NE(ran, caller);
            if (i == 0) first = ran;
            ASSERT_EQ(ran, first);
        }
    }
}

}  // namespace
}  // namespace pets
