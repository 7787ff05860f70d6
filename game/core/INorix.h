// What the level flow asks of the player root (Norix implements it): its set-up once created, the
// level's chasers to stop at his death, and stopping them when he reaches the exit.
#pragma once
#include "game/core/IChaser.h"

#include <vector>

namespace Game {

class INorix {
  public:
    virtual ~INorix() = default;

    // Swipe steering follows the settings.
    virtual void SetSwipeControl() = 0;
    virtual void SetGrassEnable(bool isGrassEnable) = 0;
    virtual void SetInvisible(bool isInvisible) = 0;
    // Created at a designer's test point rather than the level's start.
    virtual void SetStartTestPoint(bool isStartTestPoint) = 0;
    virtual void SetFollowDeath(IChaser* value) = 0;
    virtual void SetFollowDarkMud(IChaser* value) = 0;
    virtual void SetWaterBig(IChaser* value) = 0;
    // Stores the bosses and resumes each, in order.
    virtual void SetBosses(const std::vector<IChaser*>& value) = 0;
    // Stops the chasing death, the dark mud, the water and every boss where they are.
    virtual void StopSpecialEnemies() = 0;
};

} // namespace Game
