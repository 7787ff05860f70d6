// A component that can be switched on and off and that runs routines and scheduled calls.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace engine {

class Behaviour : public Component {
  public:
    bool enabled() const override { return enabled_; }
    void SetEnabled(bool on);

    // Runs to the first wait at once; ends with the component or when its object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Calls in game time, after `delay` seconds, a registered operation or a member function.
    void Invoke(const std::string& operation, float delay);
    template <class T> void Invoke(void (T::*method)(), float delay) {
        T* self = static_cast<T*>(this);
        InvokeCall(
            MethodKey(method), [self, method] { (self->*method)(); }, delay);
    }
    void CancelInvoke();
    void CancelInvoke(const std::string& operation);
    template <class T> void CancelInvoke(void (T::*method)()) { CancelInvokeKey(MethodKey(method)); }
    bool IsInvoking() const;

  private:
    template <class M> static std::string MethodKey(M method) {
        return std::string(reinterpret_cast<const char*>(&method), sizeof(method));
    }
    void InvokeCall(const std::string& key, std::function<void()> call, float delay);
    void CancelInvokeKey(const std::string& key);

    bool enabled_ = true;
};

} // namespace engine
