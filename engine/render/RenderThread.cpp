#include "engine/render/RenderThread.h"

#include <algorithm>
#include <utility>

namespace engine {

RenderThread::RenderThread() : thread_([this] { Loop(); }) {}

RenderThread::~RenderThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RenderThread::Run(Job job) {
    std::unique_lock lock(mutex_);
    // One job waits at a time: the one before must have been taken, and so the one before that ended.
    changed_.wait(lock, [&] { return !next_; });
    const std::uint64_t id = ++handed_;
    next_ = std::move(job);
    changed_.notify_all();
    changed_.wait(lock, [&] { return released_ >= id; });
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    // A job taken after the one before ended, so whatever that threw late is known by now.
    if (late_ && lateJob_ < id) std::rethrow_exception(std::exchange(late_, nullptr));
}

void RenderThread::Run(const std::function<void()>& job) {
    Run([&job](const std::function<void()>&) { job(); });
}

void RenderThread::Release(std::uint64_t id) {
    {
        std::lock_guard lock(mutex_);
        released_ = std::max(released_, id);
    }
    changed_.notify_all();
}

void RenderThread::Loop() {
    for (std::uint64_t id = 1;; ++id) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return next_ || stopping_; });
            if (!next_) return;
            job = std::exchange(next_, nullptr);
        }
        changed_.notify_all();
        try {
            job([this, id] { Release(id); });
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (released_ < id) {
                failure_ = std::current_exception();
            } else {
                late_ = std::current_exception();
                lateJob_ = id;
            }
        }
        Release(id);
    }
}

} // namespace engine
