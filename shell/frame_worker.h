#pragma once
// The rendering thread: one long-lived task on Qt's global thread pool. run() hands it a job
// and waits for the job to finish, so the caller's state is never touched by two threads at
// once. Painting on a pool thread keeps Qt's raster engine from farming a frame's fills out
// to other pool threads, which costs more in hand-offs than it shares out.

#include <condition_variable>
#include <functional>
#include <mutex>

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
    bool exited_ = false;
};

}  // namespace pets
