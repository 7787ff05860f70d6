/*
 * Holds posted calls in a mutex-guarded queue until Drain runs them in posting order.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex mutex;
std::vector<std::function<void()>> queue;
} // namespace

void MainThread::Post(std::function<void()> call) {
    std::lock_guard lock(mutex);
    queue.push_back(std::move(call));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex);
        // Taking the whole queue lets the calls run unlocked, so one may Post again; that call
        // waits for the next Drain. Clear does not reach a batch already taken.
        batch.swap(queue);
    }
    for (auto& call : batch)
        call();
}

void MainThread::Clear() {
    std::lock_guard lock(mutex);
    queue.clear();
}

} // namespace engine
