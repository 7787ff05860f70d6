// The top bar's stone slots, as the level's stones see them.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/core/SceneInterface.h"
#include "game/core/StoneType.h"

namespace Game {

class IStoneSlots : public SceneInterface<IStoneSlots> {
  public:
    static constexpr const char* PROVIDER = "top bar";
    virtual ~IStoneSlots() = default;

    // Fills the next slot from a stone picked up at `stonePos`; the slot's index.
    virtual int CollectStone(const engine::Vector3& stonePos, Constants::StoneType stoneType) = 0;
    // Empties a slot again (the stone was put back by a restore); -1 is no slot.
    virtual void RemoveFromCollectedStones(int stoneIndex) = 0;
};

} // namespace Game
