#pragma once
// One long-lived rendering thread. run() hands it a job and waits for the job to finish, so
// the caller's state is never touched by two threads at once; painting off the GUI thread
// keeps Qt's raster engine from farming small fills out to its thread pool.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace pets {

class FrameWorker {
  public:
    FrameWorker();
    ~FrameWorker();
    FrameWorker(const FrameWorker&) = delete;
    FrameWorker& operator=(const FrameWorker&) = delete;

    // Runs `job` on the worker thread and returns when it is done.
    void run(const std::function<void()>& job);

  private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void()>* job_ = nullptr;
    bool quit_ = false;
    std::thread thread_;
};

}  // namespace pets
