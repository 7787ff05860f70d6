// Registration of a component that lives for the whole run (ads, analytics start-up, music, sounds):
// the first one created registers itself; later ones destroy their own object. Both survive loads
// until then, and the rest of their set-up runs.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Game {

template <class T> class PersistentInstance {
  public:
    // Empty until one registers; callers test it.
    static inline engine::Ref<T> Instance;

  protected:
    // Call first at creation.
    static void RegisterInstance(T& self) {
        if (!Instance)
            Instance = &self;
        else if (Instance.get() != &self)
            engine::Destroy(&self.gameObject());
        engine::DontDestroyOnLoad(self.gameObject());
    }
};

} // namespace Game
