/*
 * Prepares the level's contents on start and answers lookups among its objects. Start switches the
 * grass on, removes gold that is no longer on offer and then has LevelSaveControl gather the
 * saveable objects; until that has run, a continue has nothing to put back.
 */
#include "game/level/LevelInfo.h"

#include "engine/core/Runtime.h"
#include "game/core/IGrass.h"
#include "game/level/LevelSaveControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/world/Gold.h"
#include "game/world/Stone.h"

namespace Game {

void LevelInfo::Describe(engine::TypeBuilder<LevelInfo>& b) {
    b.Field("isGrassOn", &LevelInfo::isGrassOn)
        .Field("isContinueOn", &LevelInfo::isContinueOn)
        .Field("isDarkAreaEnable", &LevelInfo::isDarkAreaEnable);
}

void LevelInfo::Awake() {
    levelSaveControl = GetComponent<LevelSaveControl>();
}

void LevelInfo::Start() {
    if (isGrassOn) SetGrass();
    SetGolds();
    if (levelSaveControl) levelSaveControl->LoadAllSaveableObjects();
}

std::vector<engine::Component*> LevelInfo::GetStones() const {
    std::vector<engine::Component*> stones;
    for (Stone* stone : GetComponentsInChildren<Stone>())
        stones.push_back(stone);
    return stones;
}

void LevelInfo::SetGrass() {
    for (IGrass* grass : GetComponentsInChildren<IGrass>())
        if (!grass->IsDisableGrass()) grass->SetGrass(true);
}

// Gold is offered only on a level's first completion.
void LevelInfo::SetGolds() {
    auto* progress = Tarn::PlayerDataControl::Instance();
    // With CurrentLevel at 5, playing level 5 keeps its gold, while replaying level 3 destroys it.
    if (progress->SelectedLevel >= progress->CurrentLevel()) return;
    for (Gold* gold : GetComponentsInChildren<Gold>())
        engine::Destroy(&gold->gameObject());
}

std::vector<engine::Component*> LevelInfo::ComponentsOfType(const std::string& typeName) const {
    std::vector<engine::Component*> found;
    // The match is on the exact registered name, so a derived type registered under another name
    // is not found.
    for (engine::Component* c : GetComponentsInChildren<engine::Component>())
        if (c->typeName() == typeName) found.push_back(c);
    return found;
}

} // namespace Game
