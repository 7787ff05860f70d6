// Common part of the power-ups: sits one unit over the ground below it, is collected by Norix's body
// (never by his foot sensor, never by a dead Norix), gives its bonus, shows its pick-up effect on him
// for 1.5 s and is gone. A bonus with a time runs down on Norix's counter and is taken back at zero.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

#include <string>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Norix;

class BonusPickup : public engine::Behaviour {
  public:
    static constexpr float EFFECT_LIFETIME = 1.5f; // seconds
    static constexpr float GROUND_RAY = 100;       // world units straight down
    static constexpr float HEIGHT_OVER_GROUND = 1;

    engine::TemplateRef prefabBonusInvisibleEffect; // the pick-up effect, under this name for both kinds
    engine::LayerMask layerGround;                  // what counts as ground; none leaves it where it is
    int bonusTime = 0;                              // whole seconds; 0 lasts for the life of this Norix

    ~BonusPickup() override = 0;

    template <class T> static void DescribeBonus(engine::TypeBuilder<T>& b) {
        b.Field("prefabBonusInvisibleEffect", &T::prefabBonusInvisibleEffect)
            .Field("layerGround", &T::layerGround)
            .Field("bonusTime", &T::bonusTime);
    }

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void SetPosition();
    void CreateEffect(Norix& norix);

  protected:
    // Gives the bonus to a Norix, or takes it back when isEnable is false. A plain function: the
    // power-up is gone long before a timed bonus is taken back.
    using BonusSwitch = void (*)(Norix& norix, bool isEnable);
    virtual BonusSwitch Switch() const = 0;
    // Shown on the message line while a timed bonus runs.
    virtual std::string MessageText() const = 0;

  private:
    engine::Routine PlaceOnGround();
    void Collect(Norix& norix);
    bool isCollected = false;
};

} // namespace Game
