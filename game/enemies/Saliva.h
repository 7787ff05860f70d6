// A creature in the ground that spits a gob straight up, catches it again when it falls back into its
// mouth and spits again after a pause; a gob that bursts on anything else also starts the next cycle.
// Only the first spit waits `delay`. Its animator's bool "IsOpen" opens the mouth.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"
#include "game/core/ISaliva.h"

namespace engine {
template <class T> class TypeBuilder;
class Animator;
} // namespace engine

namespace Game {

class SalivaMouth;

class Saliva : public engine::Behaviour, public ISaliva {
  public:
    static constexpr float OPEN_TIME = 0.15f; // seconds from the mouth opening to the spit

    engine::TemplateRef prefabSalviaBullet;
    engine::Ref<engine::GameObject> bulletCreatePoint;
    float bulletForce = 20; // upward launch impulse of a gob
    float upForce = 20;     // constant upward force on a gob in flight
    float waitTime = 2;     // seconds with the mouth closed before each spit
    float delay = 0;        // extra seconds before the very first spit
    engine::AudioClipRef clipSalivaBulletCreate;
    engine::AudioClipRef clipSalivaBulletEat;
    engine::AudioClipRef clipSalivaBulletDestroy;
    engine::Ref<engine::Animator> anim;
    engine::Ref<SalivaMouth> salivaMouth;

    static void Describe(engine::TypeBuilder<Saliva>& b);

    // Level building: the four values of this creature.
    void SetSaliva(float bulletForce, float upForce, float waitTime, float delay);
    void Awake() override;
    void Start() override;
    void CloseMouth(bool isPlayEatSound) override;
    void CreateSalviaBullet();
    engine::Routine Shot(bool isCloseMouth);
};

} // namespace Game
