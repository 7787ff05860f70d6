// Wakes crawling squares laid in a level: while they lie still they are only deadly to touch; the first
// time the player enters this volume each one sets off once, surveying the ground towards him.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathSquareFollow;

class DeathSquareFollowTrigger : public engine::Behaviour {
  public:
    std::vector<engine::Ref<DeathSquareFollow>> deathSquares;
    float moveSpeed = 4; // crawling speed, units per second
    float lifeTime = 15; // seconds
    bool isTriggered = false;

    static void Describe(engine::TypeBuilder<DeathSquareFollowTrigger>& b);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace Game
