// The splash scene: shows the logo for a moment (a tap or key cuts it short), then sends a new
// player to the first settings or the story and everyone else to the menu. It also tells the
// progress how many levels this build carries.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

namespace Splash {

class SplashControl : public engine::Behaviour {
  public:
    float loadTime = 2;         // seconds
    float elapsedTime = 0;      // seconds
    int currentReadyLevel = -1; // levels this build carries; -1: as many as are shipped

    static void Describe(engine::TypeBuilder<SplashControl>& b);

    void Start() override;
    void Update() override;

    // The number of consecutive levels from 0 whose templates are shipped, or -1 when all are.
    static int ShippedLevelCount();

  private:
    static bool AnyPress();
    void LoadNextScene();

    bool isLoading_ = false;
};

} // namespace Splash
