// Owns the running routines and resumes each at the point of the frame its wait names.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

class RoutineScheduler {
  public:
    struct Wait {
        WaitKind kind = WaitKind::None;
        double until = 0;
        std::function<bool()> predicate;
        uint64_t serial = 0; // phase in which the wait began; it is never resumed in that same phase
    };

    ~RoutineScheduler();

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;

    // Resume every routine whose wait is one of these kinds and is over.
    void RunPhase(WaitKind kind);

    // Called by awaitables while their routine suspends.
    static void SetWait(Wait wait);
    static void PushChild(Routine::Handle child);
    static uint64_t CurrentSerial();

    size_t count() const { return tasks_.size(); }

  private:
    struct Task {
        uint64_t id = 0;
        Ref<Behaviour> owner;
        const Behaviour* ownerRaw = nullptr;
        std::vector<Routine::Handle> stack; // [0] is owned here; the rest belong to their callers' frames
        Wait wait;
        bool stopped = false;
        bool running = false;
    };

    void Resume(Task& task);
    bool Ready(const Task& task, WaitKind kind, uint64_t phaseSerial) const;
    void Destroy(Task& task);
    void Sweep();

    std::vector<std::unique_ptr<Task>> tasks_;
    uint64_t nextId_ = 1;
    int phaseDepth_ = 0; // compaction waits while a phase walks the list
};

} // namespace engine
