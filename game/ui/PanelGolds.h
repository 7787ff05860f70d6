// The gold counter of the running level: pickups add to it, a checkpoint restore takes gold back,
// and the level completion pays it into the player's total.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/IGoldCounter.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Text;
}

namespace UIs {

class PanelGolds : public engine::Behaviour,
                   public Game::SceneInstance<PanelGolds>,
                   public Game::IGoldCounter {
  public:
    engine::Ref<engine::Text> TMPCubePoints;
    int CurrentLevelGolds = 0;

    static void Describe(engine::TypeBuilder<PanelGolds>& b);

    void Awake() override;
    void Start() override;

    // Negative to take gold back.
    void SetGolds(int goldAmount) override;
    void SetGoldText();
    void ResetGolds();
};

} // namespace UIs
