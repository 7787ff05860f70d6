// The invisibility power-up: what aims by sight (laser heads, vision enemies) ignores Norix. Without a
// bonus time it lasts until this Norix ends.
#pragma once
#include "game/player/BonusPickup.h"

namespace Game {

class BonusInvisible : public BonusPickup {
  public:
    static void Describe(engine::TypeBuilder<BonusInvisible>& b);

    static void SetNorixInvisible(Norix& norix, bool isInvisible);

  protected:
    BonusSwitch Switch() const override { return &SetNorixInvisible; }
    std::string MessageText() const override { return "INVISIBLE"; }
};

} // namespace Game
