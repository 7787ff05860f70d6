// A large floating enemy that accompanies the player through a stretch of a level: it drifts to random
// points near him at its own height, keeps its eye on him and attacks at random intervals (each kind in
// its own way). It has no health: it acts while a player lives, stops at his death or at the exit, and
// the next player resumes it. A second Resume while it already acts starts nothing new.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/core/IChaser.h"
#include "game/enemies/Enemy.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Norix;

class Boss : public Enemy, public IChaser {
  public:
    static constexpr float FIND_INTERVAL = 0.02f;  // seconds between looks for the player
    static constexpr float FIRST_ATTACK_DELAY = 1; // seconds after finding him

    engine::Ref<engine::GameObject> eye;
    float attackDurationMin = 1.5f; // seconds between attacks
    float attackDurationMax = 2.5f;
    float moveDistanceMax = 15; // largest horizontal offset of a drift target from the player
    float moveSpeedMin = 5;     // units per second
    float moveSpeedMax = 10;
    engine::Ref<Norix> norix;
    engine::Vector3 targetPos{0, 0, 0};
    float moveSpeed = 0;

    // Subclasses list these first in their own Describe.
    template <class T> static void DescribeBoss(engine::TypeBuilder<T>& b) {
        b.Field("eye", &T::eye)
            .Field("attackDurationMin", &T::attackDurationMin)
            .Field("attackDurationMax", &T::attackDurationMax)
            .Field("moveDistanceMax", &T::moveDistanceMax)
            .Field("moveSpeedMin", &T::moveSpeedMin)
            .Field("moveSpeedMax", &T::moveSpeedMax);
    }

    // One attack; false when it cannot be made (its template is broken), which ends the attacks.
    virtual bool CreateBullet() = 0;
    void Resume() override;
    // Freezes the boss where it is; the player's death and the exit do the same.
    void Stop() override;
    void Pause() { Stop(); }
    bool IsActing() const { return isActing_; }

    engine::Routine FindNorix();
    engine::Routine Move();
    engine::Routine LookToNorix();
    engine::Routine Attack();

  private:
    bool isActing_ = false;
};

} // namespace Game
