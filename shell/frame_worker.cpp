#include "shell/frame_worker.h"

#include <QThreadPool>

namespace pets {

FrameWorker::FrameWorker() {
    // The loop holds one pool thread for good: grow the pool by one so others keep theirs.
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(pool->maxThreadCount() + 1);
    pool->start([this] { loop(); });
}

FrameWorker::~FrameWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return exited_; });
}

// Each side notifies after it let go of the mutex, so the thread it wakes finds the mutex free
// instead of waking only to sleep on it again.
void FrameWorker::run(const std::function<void()>& job) {
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
    }
    wake_.notify_one();
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return job_ == nullptr; });
}

void FrameWorker::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || job_ != nullptr; });
        if (quit_) break;
        (*job_)();
        job_ = nullptr;
        lock.unlock();
        done_.notify_one();
        lock.lock();
    }
    // Under the mutex: once it is free the destructor may return and the members are gone.
    exited_ = true;
    done_.notify_one();
}

}  // namespace pets
