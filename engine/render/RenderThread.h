// A thread that owns the window's GL context and runs the renderer's jobs on it, one after another.
// A job may let its caller go before it ends: a frame reads the scene while the main thread waits, then
// releases it, and draws and presents while the main thread steps the next frame. The next job starts
// once the one before it has ended, so the scene is never read while it changes.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class RenderThread {
  public:
    // release() lets the caller of Run go on; the rest of the job runs after it returns.
    using Job = std::function<void(const std::function<void()>& release)>;

    RenderThread();
    // Ends once the last job has.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;
    RenderThread& operator=(const RenderThread&) = delete;

    // Runs job on the thread after the jobs before it and returns when it releases the caller, or ends.
    // What a job throws before that is thrown here; what it throws after, by the next Run once that
    // Run's job has been let go.
    void Run(Job job);
    // Runs job whole before returning.
    void Run(const std::function<void()>& job);

  private:
    void Loop();
    void Release(std::uint64_t id);

    std::mutex mutex_;
    std::condition_variable changed_;
    Job next_;                   // handed over, not yet taken
    std::uint64_t handed_ = 0;   // jobs handed over; the thread numbers them the same way from 1
    std::uint64_t released_ = 0; // the last job that let its caller go
    std::exception_ptr failure_; // thrown by a job before it let its caller go
    std::exception_ptr late_;    // thrown by job lateJob_ after
    std::uint64_t lateJob_ = 0;
    bool stopping_ = false;
    std::thread thread_; // last: starts once the rest is set up
};

} // namespace engine
