// The state of an asynchronous service operation. The service completes it on the main thread;
// callers poll IsCompleted() once a frame or add a continuation, which also runs on the main thread.
// Copies share one state.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

enum class TaskStatus { Pending, Completed, Faulted, Cancelled };

template <class T> class Task {
  public:
    using Continuation = std::function<void(const Task&)>;

    Task() : state_(std::make_shared<State>()) {}

    TaskStatus Status() const { return state_->status; }
    bool IsCompleted() const { return state_->status != TaskStatus::Pending; }
    bool IsFaulted() const { return state_->status == TaskStatus::Faulted; }
    bool IsCanceled() const { return state_->status == TaskStatus::Cancelled; }
    // Meaningful once completed without fault.
    const T& Result() const { return state_->result; }
    // The fault's text; empty otherwise.
    const std::string& Error() const { return state_->error; }

    // Runs at once when the task has already ended.
    void ContinueWith(Continuation continuation) const {
        if (IsCompleted())
            continuation(*this);
        else
            state_->continuations.push_back(std::move(continuation));
    }

    // The service's side; the first end wins, later ones are ignored.
    void Complete(T result) const {
        if (IsCompleted()) return;
        state_->result = std::move(result);
        End(TaskStatus::Completed);
    }
    void Fault(std::string error) const {
        if (IsCompleted()) return;
        state_->error = std::move(error);
        End(TaskStatus::Faulted);
    }
    void Cancel() const {
        if (!IsCompleted()) End(TaskStatus::Cancelled);
    }

  private:
    struct State {
        TaskStatus status = TaskStatus::Pending;
        T result{};
        std::string error;
        std::vector<Continuation> continuations;
    };

    void End(TaskStatus status) const {
        state_->status = status;
        auto continuations = std::move(state_->continuations);
        state_->continuations.clear();
        for (auto& c : continuations)
            c(*this);
    }

    std::shared_ptr<State> state_;
};

} // namespace sdk
