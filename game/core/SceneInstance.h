// Scene-local registration of a component that must exist once per scene (panels, LevelCreator,
// SaveLoad): the first one created registers itself; a later one destroys its own object.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

namespace Game {

template <class T> class SceneInstance {
  public:
    // The registered component, or null when the current scene has none.
    static T* Instance() { return instance_.get(); }

  protected:
    // Call first at creation; false means this is a duplicate whose object is going away.
    static bool RegisterInstance(T& self) {
        T* current = instance_.get();
        if (current && current != &self) {
            engine::Destroy(&self.gameObject());
            return false;
        }
        instance_ = &self;
        return true;
    }

  private:
    static inline engine::Ref<T> instance_;
};

} // namespace Game
