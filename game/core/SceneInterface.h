// Base of an interface that game code reaches on whichever component of the scene implements it
// (the HUD's panels, the ads service): `class ILevelPanels : public SceneInterface<ILevelPanels>`,
// with `static constexpr const char* PROVIDER` naming what implements it, for the log.
#pragma once
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Game {

template <class I> class SceneInterface {
  public:
    // Calls `call` on the first active implementation, or logs that the scene has none; `what`
    // names the call in that line.
    template <class F> static void With(const char* what, F&& call) {
        if (I* found = engine::FindObjectOfType<I>())
            call(*found);
        else
            engine::Log::Info("No {} in the scene: {} skipped", I::PROVIDER, what);
    }

  protected:
    ~SceneInterface() = default;
};

} // namespace Game
