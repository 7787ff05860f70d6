// Starts the social SDK once per run and sends its app-activation event; while the SDK covers the game,
// game time stops.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/core/Singleton.h"

class FacebookManager : public Game::Singleton<FacebookManager> {
  public:
    static void Describe(engine::TypeBuilder<FacebookManager>& b);

    void Awake() override;
    void Start() override;
    void InitializeFacebookSdk();

  private:
    static void InitCallback();
    static void OnHideGame(bool isGameShown);
};
