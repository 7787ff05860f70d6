// The speed-up power-up: Norix runs at the fast speed, with his speed-up sparks, for its bonus time.
#pragma once
#include "game/player/BonusPickup.h"

namespace Game {

class BonusSpeedUp : public BonusPickup {
  public:
    BonusSpeedUp() { bonusTime = 10; }

    static void Describe(engine::TypeBuilder<BonusSpeedUp>& b);

    static void SetNorixSpeedUp(Norix& norix, bool isSpeedUp);

  protected:
    BonusSwitch Switch() const override { return &SetNorixSpeedUp; }
    std::string MessageText() const override { return "SPEED UP"; }
};

} // namespace Game
