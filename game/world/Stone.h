// A stone of the level: picking it up fills the next slot of the top bar (and the last one opens the
// exit door), with a camera shake and an effect. A continue from an earlier checkpoint puts it back
// and empties its slot again.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Saveable.h"
#include "game/core/StoneType.h"

namespace Game {

class Stone : public Saveable {
  public:
    static constexpr float EFFECT_LIFETIME = 1; // seconds
    static constexpr float COLLECT_PITCH = 1.5f;
    static constexpr float SHAKE_POWER = 0.5f;
    static constexpr float SHAKE_DURATION = 0.2f; // seconds

    engine::TemplateRef prefabStoneDestroyEffect;
    Constants::StoneType stoneType = Constants::StoneType::BLUE;

    static void Describe(engine::TypeBuilder<Stone>& b);

    // Anything that reaches the volume picks the stone up, once between restores.
    void OnTriggerEnter(engine::Collider& other) override;

    void CreateDestroyEffect();
    Constants::StoneType GetStoneType() const { return stoneType; }
    int PanelUpCollectIndex() const { return panelUpCollectIndex; }

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override;

  private:
    bool isTriggered = false;
    int panelUpCollectIndex = -1; // the top-bar slot it filled
};

} // namespace Game
