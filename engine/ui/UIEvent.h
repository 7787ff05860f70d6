// An event of a UI element: bindings written in content (object, component, operation) and listeners
// added by code. Bindings run first, in list order, then listeners in the order they were added.
// A binding without an argument of its own receives the event's value (a slider's new value).
#pragma once
#include "engine/core/Binding.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Runtime.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... A> class UIEvent {
  public:
    using Listener = std::function<void(A...)>;

    std::vector<Binding> bindings;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
    }
    // Removes the code listeners; the content bindings stay.
    void RemoveAllListeners() { listeners_.clear(); }

    // Each call is its own callback boundary: one failing binding does not stop the others.
    void Invoke(A... args) const {
        auto& rt = Runtime::Current();
        for (const Binding& b : bindings)
            rt.SafeCall(b.target.get(), "UI binding", [&] { CallBinding(b, args...); });
        auto copy = listeners_; // a listener may add or remove listeners
        for (auto& [id, l] : copy)
            rt.SafeCall(nullptr, "UI listener", [&] { l(args...); });
    }

  private:
    static void CallBinding(const Binding& b) { b.Invoke(); }
    template <class V> static void CallBinding(const Binding& b, V value) {
        if (std::holds_alternative<std::monostate>(b.argument))
            b.Invoke(OpArg(value));
        else
            b.Invoke();
    }

    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

// Content writes an event as its list of bindings.
template <class... A> struct FieldTraits<UIEvent<A...>> {
    static void Read(UIEvent<A...>& e, const JsonValue& j, FieldContext& ctx) {
        FieldTraits<std::vector<Binding>>::Read(e.bindings, j, ctx);
    }
    static Json Write(const UIEvent<A...>& e, FieldContext& ctx) {
        return FieldTraits<std::vector<Binding>>::Write(e.bindings, ctx);
    }
};

} // namespace engine
