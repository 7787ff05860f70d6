/*
 * Prepares a level at its start: grass first, then gold, then the loading done by
 * LevelSaveControl, which Awake has looked up by then. Stones, grass and gold are found among this
 * object's children by registered type name, so their classes need no include here.
 */
#include "game/core/LevelInfo.h"

#include "engine/core/FieldContext.h"
#include "engine/core/Runtime.h"
#include "game/core/LevelSaveControl.h"
#include "game/persistence/PlayerDataControl.h"

namespace Game {

namespace {
// A designer bool of a component known only by its registered type.
bool ReadBoolField(engine::Component& component, const std::string& field) {
    // The field is read by writing it out as Json; a missing field or a value that is not a bool
    // counts as false.
    const engine::TypeInfo* type = component.typeInfo();
    const engine::FieldInfo* info = type ? type->FindField(field) : nullptr;
    if (!info) return false;
    engine::FieldContext ctx;
    engine::Json value = info->write(type->self(component), ctx);
    return value.is_boolean() && value.get<bool>();
}
} // namespace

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
    return ComponentsOfType("Stone");
}

void LevelInfo::SetGrass() {
    auto& registry = engine::ComponentRegistry::Global();
    for (engine::Component* grass : ComponentsOfType("GrassControl"))
        if (!ReadBoolField(*grass, "isDisableGrass")) registry.Call(*grass, "SetGrass", true);
}

// Gold is offered only on a level's first completion.
void LevelInfo::SetGolds() {
    auto* progress = Tarn::PlayerDataControl::Instance();
    // With CurrentLevel() at 5, level 5 keeps its gold, while a replay of level 4 has it
    // destroyed.
    if (progress->SelectedLevel >= progress->CurrentLevel()) return;
    for (engine::Component* gold : ComponentsOfType("Gold"))
        engine::Destroy(&gold->gameObject());
}

std::vector<engine::Component*> LevelInfo::ComponentsOfType(const std::string& typeName) const {
    std::vector<engine::Component*> found;
    // The name must match exactly, so a derived type registered under its own name is not found.
    for (engine::Component* c : GetComponentsInChildren<engine::Component>())
        if (c->typeName() == typeName) found.push_back(c);
    return found;
}

} // namespace Game
