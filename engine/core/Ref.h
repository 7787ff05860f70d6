// Weak reference to an object: reads empty once the target is destroyed (slot plus generation).
#pragma once
#include "engine/core/Object.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

std::string TypeDisplayName(const std::type_info& type);

template <class T> class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    // Goes through get(), so converting a reference whose target is gone gives an empty one.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Assign(other.get()); }

    // Liveness is decided from the stored slot and generation alone; the pointer itself is not
    // dereferenced, as its memory may be gone.
    T* get() const { return target_ && Object::Alive(slot_, generation_) ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    // Compares live targets, so two references to different destroyed objects are equal, and both
    // equal an empty one.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { target_ = nullptr; }

  private:
    void Assign(T* target) {
        target_ = target;
        if (!target) return;
        // The dynamic cast lets T be an interface that does not derive from Object. A target that
        // turns out not to be an Object leaves the reference empty.
        const Object* object = dynamic_cast<const Object*>(target);
        if (!object) {
            target_ = nullptr;
            return;
        }
        slot_ = object->slot();
        generation_ = object->generation();
    }
    T* Checked() const {
        T* p = get();
        if (!p) throw MissingReference("missing reference to " + TypeDisplayName(typeid(T)));
        return p;
    }

    T* target_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
