#pragma once
// A main queue that runs its delayed tasks only when told: runDue() runs, in order, every task
// whose time has come by `now()`, also tasks that fall due while it runs.

#include <functional>
#include <utility>
#include <vector>

#include "link/scheduler.h"

namespace pets::testing {

class FakeScheduler final : public Scheduler {
  public:
    explicit FakeScheduler(std::function<double()> now) : now_(std::move(now)) {}

    void after(double seconds, std::function<void()> task) override {
        tasks_.push_back({now_() + seconds, seq_++, std::move(task)});
    }
    void runDue() {
        for (;;) {
            auto next = tasks_.end();
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                if (it->due <= now_() && (next == tasks_.end() || it->due < next->due ||
                                          (it->due == next->due && it->seq < next->seq))) {
                    next = it;
                }
            }
            if (next == tasks_.end()) return;
            std::function<void()> task = std::move(next->task);
            tasks_.erase(next);
            task();
        }
    }
    std::size_t pending() const { return tasks_.size(); }

  private:
    struct Task {
        double due;
        int seq;
        std::function<void()> task;
    };
    std::function<double()> now_;
    std::vector<Task> tasks_;
    int seq_ = 0;
};

}  // namespace pets::testing
