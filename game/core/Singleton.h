// Component base that finds or creates the one component of type T (T derives from Singleton<T>).
// A designer-placed T is found and lives with its scene; a created one survives scene loads.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <mutex>
#include <string>

namespace Game {

template <class T> class Singleton : public engine::Behaviour {
  public:
    // Never null while a runtime exists (callers use it at once), unless shutting down.
    static T* Instance() {
        if (m_ShuttingDown) {
            engine::Log::Warning("[Singleton] Instance '{}' already destroyed. Returning null.", FullName());
            return nullptr;
        }
        // Recursive: T's Awake, run while the instance is being created, may ask for it again.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        if (!m_Instance) m_Instance = engine::FindObjectOfType<T>();
        if (!m_Instance) {
            engine::GameObject* object = engine::Runtime::Current().CreateObject(FullName() + " (Singleton)");
            m_Instance = object->AddComponent<T>();
            engine::DontDestroyOnLoad(*object);
        }
        return m_Instance.get();
    }

  protected:
    Singleton() = default;

  private:
    // The namespace-qualified name as the game writes it: "Tarn.PlayerDataControl".
    // Built piece by piece: an in-place replace here trips a false overlap warning of GCC 12.
    static std::string FullName() {
        const std::string name = engine::TypeDisplayName(typeid(T));
        std::string dotted;
        for (size_t from = 0;;) {
            size_t at = name.find("::", from);
            dotted.append(name, from, at == std::string::npos ? std::string::npos : at - from);
            if (at == std::string::npos) return dotted;
            dotted += '.';
            from = at + 2;
        }
    }

    static inline bool m_ShuttingDown = false;
    static inline std::recursive_mutex m_Lock;
    static inline engine::Ref<T> m_Instance;
};

} // namespace Game
