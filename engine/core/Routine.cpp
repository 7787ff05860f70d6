/*
 * Awaiting suspends the coroutine and leaves a wait record, or a child routine, with the
 * scheduler. The handle passed in is ignored because the scheduler knows which task it is
 * resuming.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        // Emptied so that only one Routine destroys the frame.
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(std::coroutine_handle<>) {
    // Passes the handle without releasing it: this Routine still owns the child's frame.
    RoutineScheduler::PushChild(handle_);
}

namespace {
RoutineScheduler::Wait MakeWait(WaitKind kind, double until = 0) {
    RoutineScheduler::Wait w;
    w.kind = kind;
    w.until = until;
    // The stamp lets the scheduler refuse to resume a wait in the phase that created it.
    w.serial = RoutineScheduler::CurrentSerial();
    return w;
}
} // namespace

void NextFrame::await_suspend(std::coroutine_handle<>) const {
    RoutineScheduler::SetWait(MakeWait(WaitKind::NextFrame));
}

void Seconds::await_suspend(std::coroutine_handle<>) const {
    // The deadline is fixed at suspension: at time 2.0, a wait of 0.5 ends at the first check with
    // time 2.5 or later.
    RoutineScheduler::SetWait(MakeWait(WaitKind::GameTime, Time::time + seconds));
}

void RealSeconds::await_suspend(std::coroutine_handle<>) const {
    RoutineScheduler::SetWait(MakeWait(WaitKind::RealTime, Time::realtimeSinceStartup + seconds));
}

void Until::await_suspend(std::coroutine_handle<>) {
    auto w = MakeWait(WaitKind::Until);
    w.predicate = std::move(predicate);
    RoutineScheduler::SetWait(std::move(w));
}

void EndOfFrame::await_suspend(std::coroutine_handle<>) const {
    RoutineScheduler::SetWait(MakeWait(WaitKind::EndOfFrame));
}

void FixedStep::await_suspend(std::coroutine_handle<>) const {
    RoutineScheduler::SetWait(MakeWait(WaitKind::FixedStep));
}

} // namespace engine
