// A row of stakes built from one stake-part template on a strip of ground. A STATIC row always stands; an
// AUTO_HIDE row pulls into the ground and out again for ever, harmless from the moment it starts going in
// until it starts coming out. The damage itself comes from the touch hazards of the stake parts.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/traps/StakeType.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
} // namespace engine

namespace Game {

class StakeGenerator : public engine::Behaviour {
  public:
    static constexpr float PART_SPACING = 0.5f; // world units between stake parts
    static constexpr float SCALE_SPEED = 20;    // scale units per second: a full in or out takes 0.05 s

    engine::TemplateRef prefabSteakPart;
    engine::Ref<engine::GameObject> gorundBody; // the strip of ground under the row
    engine::Ref<engine::AudioSource> audio;
    std::vector<engine::AudioClipRef> audioClips; // [0] coming out, [1] going in
    StakeType stakeType = StakeType::STATIC;
    engine::Ref<engine::GameObject> stakesParent; // its vertical scale raises and lowers the whole row

    static void Describe(engine::TypeBuilder<StakeGenerator>& b);

    void Start() override;

    void SetStake(StakeType type, float rowLenght, float hideTime, float showTime);
    void CreateStakes();
    // true pulls the row in, false pushes it out.
    engine::Routine StakeScale(bool isOn);
    engine::Routine AutoHide();

    // Parts in a row of the given length: always odd, at least one.
    static int PartCount(float rowLenght);

  private:
    float lenght = 1;       // world units
    float autoHideTime = 1; // seconds in
    float autoShowTime = 1; // seconds out
    engine::Vector3 stakeOnScale{1, 1, 1};
    engine::Vector3 stakeOffScale{1, 0, 1};
    std::vector<engine::Ref<engine::Collider>> stakeColliders;
    bool isSoundOn = false;

    void PlaceStakePart(const engine::Vector3& position);
    void PlaySound(size_t index);
};

} // namespace Game
