/*
 * Each task is a stack of coroutine handles, root first, and Resume runs the top one until the
 * task waits or ends. Awaitables reach the running task through file-level state, which Resume
 * sets and restores. Stopping only marks a task; Sweep destroys it once it is not running and no
 * phase is walking the list.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace {
struct Current {
    RoutineScheduler::Wait* wait = nullptr;
    std::vector<Routine::Handle>* stack = nullptr;
    bool pushed = false;
};
Current current;
uint64_t serial = 1;
} // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

uint64_t RoutineScheduler::CurrentSerial() {
    return serial;
}

void RoutineScheduler::SetWait(Wait wait) {
    if (current.wait) *current.wait = std::move(wait);
}

void RoutineScheduler::PushChild(Routine::Handle child) {
    if (!current.stack) return;
    current.stack->push_back(child);
    current.pushed = true;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    // Takes the frame over from the parameter, which would otherwise destroy it on return.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto task = std::make_unique<Task>();
    task->id = nextId_++;
    task->owner = &owner;
    task->ownerRaw = &owner;
    task->stack.push_back(h);
    Task& t = *task;
    tasks_.push_back(std::move(task));
    // Built before Sweep, which frees the task if the routine has already ended.
    RoutineHandle handle{t.id};
    Resume(t);
    Sweep();
    return handle;
}

void RoutineScheduler::Resume(Task& task) {
    // A routine may start another one while running, which nests this call, so the outer task's
    // state is put back at the end.
    Current saved = current;
    task.running = true;
    // With A awaiting B, the stack goes from A to A, B; B runs at once, and when it ends it is
    // popped and A continues in the same call.
    while (!task.stopped && !task.stack.empty()) {
        current = {&task.wait, &task.stack, false};
        task.wait = {};
        Routine::Handle h = task.stack.back();
        h.resume();
        bool pushed = current.pushed;
        if (h.promise().error) {
            std::exception_ptr error = h.promise().error;
            h.promise().error = nullptr;
            // Rethrown inside SafeCall for handling there. An error in a child ends the whole
            // task; the awaiting caller does not receive it.
            Runtime::Current().SafeCall(task.owner.get(), "routine", [&] { std::rethrow_exception(error); });
            task.stopped = true;
            break;
        }
        if (h.done()) {
            // The caller's frame owns a child; the root is ours and is destroyed with the task.
            if (task.stack.size() == 1) break;
            task.stack.pop_back();
            continue;
        }
        // Suspended without pushing a child, so it is waiting for a phase.
        if (!pushed) break;
    }
    task.running = false;
    current = saved;
    if (!task.stack.empty() && task.stack.front().done()) task.stopped = true;
}

bool RoutineScheduler::Ready(const Task& task, WaitKind kind, uint64_t phaseSerial) const {
    const Wait& w = task.wait;
    // A wait made in phase 5 carries serial 5 and is refused there; the next phase has a higher
    // number and accepts it.
    if (task.stopped || task.running || w.serial >= phaseSerial) return false;
    switch (kind) {
    // This phase also serves timed and predicate waits; the other phases accept only their own
    // kind.
    case WaitKind::NextFrame:
        switch (w.kind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameTime:
            return Time::time >= w.until;
        case WaitKind::RealTime:
            return Time::realtimeSinceStartup >= w.until - 1e-9;
        case WaitKind::Until:
            return w.predicate && w.predicate();
        default:
            return false;
        }
    default:
        return w.kind == kind;
    }
}

void RoutineScheduler::RunPhase(WaitKind kind) {
    uint64_t phaseSerial = ++serial;
    ++phaseDepth_;
    // Routines started during this phase are appended; they already ran their first step.
    size_t n = tasks_.size();
    for (size_t i = 0; i < n && i < tasks_.size(); ++i) {
        Task& t = *tasks_[i];
        if (!t.owner && !t.stopped) t.stopped = true;
        if (Ready(t, kind, phaseSerial)) Resume(t);
    }
    ++serial;
    --phaseDepth_;
    Sweep();
}

void RoutineScheduler::Destroy(Task& task) {
    // Destroying the root frame also destroys the Routine objects in it, and with them the child
    // frames. Destroying the other handles here would free those twice.
    if (!task.stack.empty()) task.stack.front().destroy();
    task.stack.clear();
}

void RoutineScheduler::Sweep() {
    // Erasing during a phase would shift the indices RunPhase is using; the outermost phase sweeps
    // when it ends.
    if (phaseDepth_ > 0) return;
    for (auto& t : tasks_)
        if (t->stopped && !t->running) Destroy(*t);
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) { return t->stack.empty() && !t->running; });
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& t : tasks_)
        if (t->id == handle.id) t->stopped = true;
    Sweep();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    bool any = false;
    // Compares the raw pointer, which still matches when the weak reference already reads empty.
    for (auto& t : tasks_)
        if (t->ownerRaw == &owner) t->stopped = any = true;
    if (any) Sweep();
}

void RoutineScheduler::StopEverything() {
    for (auto& t : tasks_)
        t->stopped = true;
    Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [&](const std::unique_ptr<Task>& t) { return t->id == handle.id && !t->stopped; });
}

} // namespace engine
