// The dark fade-in at a fresh start of a level (not after a death): a dark overlay that fades
// itself out once activated.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace UIs {

class PanelDarkBloom : public engine::Behaviour, public Game::SceneInstance<PanelDarkBloom> {
  public:
    engine::Ref<engine::GameObject> fadeScreen;

    static void Describe(engine::TypeBuilder<PanelDarkBloom>& b);

    void Awake() override;

    void ShowFadeScreen();
};

} // namespace UIs
