// Component base for the one component of type T that lives for the whole run (T derives from
// Singleton<T>). Instance() finds or creates it: a designer-placed T is found and lives with its
// scene, a created one survives scene loads. A designer-placed T that must outlive its scene (the
// persistence facade, ads, music) calls RegisterInstance first thing in Awake instead.
// Everything runs on the main thread, so there is no lock.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <string>

namespace Game {

template <class T> class Singleton : public engine::Behaviour {
  public:
    // Never null while a runtime runs, so callers use it at once. While the runtime tears down
    // (components' OnDestroy) nothing is found or created: that is logged and null is returned.
    static T* Instance() {
        if (!engine::Runtime::HasCurrent() || engine::Runtime::Current().tearingDown()) {
            engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullName());
            return nullptr;
        }
        if (!instance_) instance_ = engine::FindObjectOfType<T>();
        if (!instance_) {
            engine::GameObject* object = engine::Runtime::Current().CreateObject(FullName() + " (Singleton)");
            instance_ = object->AddComponent<T>();
            engine::DontDestroyOnLoad(*object);
        }
        return instance_.get();
    }

  protected:
    Singleton() = default;

    // The first T to register becomes the instance and survives scene loads. A later copy destroys
    // its own object (at the end of the frame) and gets false: it must skip the rest of its set-up.
    static bool RegisterInstance(T& self) {
        T* current = instance_.get();
        if (current && current != &self) {
            engine::Destroy(&self.gameObject());
            return false;
        }
        instance_ = &self;
        engine::DontDestroyOnLoad(self.gameObject());
        return true;
    }
    // False for a copy that RegisterInstance refused.
    bool IsInstance() const { return instance_.get() == this; }

  private:
    // The namespace-qualified name as the game writes it: "Tarn.PlayerDataControl".
    static std::string FullName() {
        const std::string qualified = engine::TypeDisplayName(typeid(T));
        std::string name;
        for (size_t i = 0; i < qualified.size(); ++i) {
            bool separator = qualified.compare(i, 2, "::") == 0;
            name += separator ? '.' : qualified[i];
            if (separator) ++i;
        }
        return name;
    }

    static inline engine::Ref<T> instance_;
};

} // namespace Game
