// The level's checkpoint keeper, on the level root beside LevelInfo: gathers the level's Saveable
// objects once, records checkpoints and puts every object back on a continue, one per frame.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "game/core/Saveable.h"

#include <functional>
#include <vector>

namespace Game {

class SavePoint;

class LevelSaveControl : public engine::Behaviour {
  public:
    // In hierarchy order; an entry reads empty once its object has been destroyed.
    std::vector<engine::Ref<Saveable>> saveableObjects;
    engine::Vector3 savedPosition{0, 0, 0}; // where the player is recreated
    engine::Ref<SavePoint> lastSavePoint;

    static constexpr float FIRST_REMOVE_DEPTH = -100;
    static constexpr float REMOVE_DEPTH_STEP = -10;

    static void Describe(engine::TypeBuilder<LevelSaveControl>& b);

    // Gathers the saveable objects (and gives each its parking depth), then waits one frame.
    engine::Routine CreateSaveableObjects();
    void LoadAllSaveableObjects();

    void SaveLevel(SavePoint& savePoint);

    // Puts the objects back from the last to the first, one per frame, then reports true.
    engine::Routine ReplaceSavedObjects(std::function<void(bool)> callback);
    void LoadObjects(std::function<void(bool)> callback);

    // All T among the active descendants of the level root, or of every root object of the
    // active scene when isUseSceneRoot is true.
    template <class T> std::vector<T*> FindComponents(bool isUseSceneRoot = false) const {
        if (!isUseSceneRoot) return GetComponentsInChildren<T>();
        std::vector<T*> found;
        const engine::Runtime& runtime = engine::Runtime::Current();
        for (auto& object : runtime.objects()) {
            if (object->transform().parent() || object->sceneId() != runtime.activeSceneId()) continue;
            for (T* c : object->GetComponentsInChildren<T>())
                found.push_back(c);
        }
        return found;
    }
};

} // namespace Game
