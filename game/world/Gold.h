// A gold piece: bobs in the air, shows its value and adds it to the level's gold when Norix touches
// it. A continue from an earlier checkpoint puts it back and takes its value off the tally again.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/Saveable.h"

namespace engine {
class TextMesh;
}

namespace Game {

class Gold : public Saveable {
  public:
    static constexpr float EFFECT_LIFETIME = 1; // seconds

    engine::TemplateRef prefabGoldCollectEffect;
    engine::AudioClipRef clipCollect; // played through the player-sound object
    float collectVolume = 0.6f;
    engine::Ref<engine::TextMesh> TMPGoldValue;
    int value = 10;
    float moveSpeed = 0.2f;   // units per second
    float moveLenght = 0.15f; // bobbing height in world units
    bool isMove = true;

    static void Describe(engine::TypeBuilder<Gold>& b);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetGoldText();
    void AddGolds();
    void CreateCollectEffect();

    // L − |(x mod 2L) − L|: from 0 up to L and back.
    static float PingPong(float x, float length);

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override;

  private:
    // All pieces follow the game clock, so they bob together.
    engine::Routine Move();

    bool isCollected = false; // picked up since the last capture
};

} // namespace Game
