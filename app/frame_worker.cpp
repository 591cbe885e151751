#include "app/frame_worker.h"

namespace pets {

FrameWorker::FrameWorker() : thread_([this] { loop(); }) {}

FrameWorker::~FrameWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void FrameWorker::run(const std::function<void()>& job) {
    std::unique_lock lock(mutex_);
    job_ = &job;
    wake_.notify_one();
    done_.wait(lock, [this] { return job_ == nullptr; });
}

void FrameWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || job_ != nullptr; });
        if (quit_) return;
        (*job_)();
        job_ = nullptr;
        done_.notify_one();
    }
}

}  // namespace pets
