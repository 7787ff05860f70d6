// Companion of GameControl that can create a player at a given position (test starts, invisible
// starts). The level flow does not use it; the player looks it up at creation.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

#include <string>

namespace Game {

class StartControl : public engine::Behaviour {
  public:
    engine::TemplateRef prefabNorix;
    engine::TemplateRef prefabNorixSounds;
    std::string norixStartPointTag = "Norix Start Point";
    engine::Ref<engine::GameObject> norixStartPointTest;
    float createDelay = 0;
    bool isCreateEffect = false;
    bool isDisableInput = false;
    bool isTestStart = false;

    static void Describe(engine::TypeBuilder<StartControl>& b);

    // Creates the player at createPos one frame later.
    void ContinueGame(const engine::Vector3& createPos, bool isInvisibleStart);
    void CreateNorixSound();

  private:
    engine::Routine CreateNorix(engine::Vector3 createPos, bool isInvisibleStart);
};

} // namespace Game
