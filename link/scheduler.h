#pragma once
// Delayed work on the main thread, for the steps of a joint action that come later.

#include <functional>

namespace pets {

class Scheduler {
  public:
    virtual ~Scheduler() = default;
    // Runs `task` on the main thread once `seconds` (≥ 0) have passed, never from inside this
    // call. Tasks that fall due together run in the order they were scheduled.
    virtual void after(double seconds, std::function<void()> task) = 0;
};

}  // namespace pets
