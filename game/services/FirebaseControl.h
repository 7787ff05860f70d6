// Brings the analytics service up once per run: collection on, the asynchronous availability check,
// then the game's events and the remote configuration. If the service is not available, events stay
// off for the run and nothing is logged.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "game/core/Singleton.h"

namespace FirebaseGame {

class FirebaseControl : public Game::Singleton<FirebaseControl> {
  public:
    bool isInitialize = false;

    static void Describe(engine::TypeBuilder<FirebaseControl>& b);

    void Awake() override;
    void Start() override;

  private:
    engine::Routine Initialize();
};

} // namespace FirebaseGame
