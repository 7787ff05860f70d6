// Root component of every level template: the level's switches, and its first-frame set-up (grass,
// gold of an already-completed level, gathering the checkpoint-aware objects).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Game {

class LevelSaveControl;

class LevelInfo : public engine::Behaviour {
  public:
    bool isGrassOn = false;   // grass on the ground tiles; the player can hide in it
    bool isContinueOn = true; // the death panel offers a continue
    bool isDarkAreaEnable = false;
    engine::Ref<LevelSaveControl> levelSaveControl;

    static void Describe(engine::TypeBuilder<LevelInfo>& b);

    void Awake() override;
    void Start() override;

    // The level's stones among its active objects, in hierarchy order.
    std::vector<engine::Component*> GetStones() const;

    // The components of a registered type among the level's active objects, in hierarchy order: the
    // level set-up finds the chasers and the water by name, through which it reaches them as IChaser.
    std::vector<engine::Component*> ComponentsOfType(const std::string& typeName) const;

  private:
    void SetGrass();
    void SetGolds();
};

} // namespace Game
