/*
 * Keeps the list of saveable objects and applies checkpoints to it. The list must be gathered
 * before SaveLevel or LoadObjects has anything to work on.
 */
#include "game/level/LevelSaveControl.h"

#include "game/level/SavePoint.h"

namespace Game {

void LevelSaveControl::Describe(engine::TypeBuilder<LevelSaveControl>& b) {
    b.Op("LoadAllSaveableObjects", &LevelSaveControl::LoadAllSaveableObjects);
}

engine::Routine LevelSaveControl::CreateSaveableObjects() {
    saveableObjects.clear();
    float depth = FIRST_REMOVE_DEPTH;
    for (Saveable* saveable : FindComponents<Saveable>()) {
        // Depths run -100, -110, -120 and so on, so no two objects share one.
        saveable->SetRemoveDepth(depth);
        saveableObjects.emplace_back(saveable);
        depth += REMOVE_DEPTH_STEP;
    }
    co_await engine::NextFrame();
}

void LevelSaveControl::LoadAllSaveableObjects() {
    StartRoutine(CreateSaveableObjects());
}

void LevelSaveControl::SaveLevel(SavePoint& savePoint) {
    // The old point is released before the new one is marked, so an earlier checkpoint can be
    // activated again by returning to it.
    if (lastSavePoint) lastSavePoint->IsTriggered = false;
    savePoint.IsTriggered = true;
    lastSavePoint = &savePoint;
    for (auto& entry : saveableObjects) {
        Saveable* saveable = entry.get();
        if (!saveable) continue;
        // An object hiding at the checkpoint becomes removed for good: ReplaceSavedObjects skips
        // it on later continues.
        if (saveable->IsHiding())
            saveable->SetIsRemoved(true);
        else if (saveable->isDynamic)
            saveable->SaveGameObjectValues();
    }
}

engine::Routine LevelSaveControl::ReplaceSavedObjects(std::function<void(bool)> callback) {
    // Counts down without wrapping the unsigned index: three entries give 2, 1, 0, and an empty
    // list goes straight to the callback.
    for (size_t i = saveableObjects.size(); i-- > 0;) {
        // Objects destroyed since the gathering (gold of a completed level) are skipped.
        Saveable* saveable = saveableObjects[i].get();
        if (saveable && !saveable->IsRemoved()) saveable->LoadObject();
        co_await engine::NextFrame();
    }
    callback(true);
}

void LevelSaveControl::LoadObjects(std::function<void(bool)> callback) {
    StartRoutine(ReplaceSavedObjects(std::move(callback)));
}

} // namespace Game
