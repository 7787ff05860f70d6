// A hatch that lets crawling death squares drop out of it: while it is on screen, one every `interval`
// seconds (the first after `delay`). Each square falls, settles where it lands and crawls towards Norix
// along the ground beneath.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathSquareFollowThrow : public engine::Behaviour {
  public:
    static constexpr float MIN_INTERVAL = 0.5f; // seconds; a smaller interval would bury the level in squares

    engine::TemplateRef prefabDeathSquareFollow; // its root carries a DeathSquareFollow
    float interval = 3;                          // seconds between squares
    float delay = 0;                             // seconds before the hatch first opens
    float force = 0;                             // launch impulse; 0 lets the square drop straight down
    float moveSpeed = 2;                         // crawl, units per second
    float lifeTime = 12;                         // seconds

    static void Describe(engine::TypeBuilder<DeathSquareFollowThrow>& b);

    void Start() override;

    engine::Routine Throw();
    bool IsVisible() const;
};

} // namespace Game
