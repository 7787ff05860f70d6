// The level's gold counter on the HUD, as collectibles see it.
#pragma once
#include "game/core/SceneInterface.h"

namespace Game {

class IGoldCounter : public SceneInterface<IGoldCounter> {
  public:
    static constexpr const char* PROVIDER = "gold counter";
    virtual ~IGoldCounter() = default;

    // Adds to this level's gold (negative to give it back at a restore) and shows the new count.
    virtual void SetGolds(int goldAmount) = 0;
};

} // namespace Game
