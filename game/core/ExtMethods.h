// Scene-object utilities.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/TemplateRef.h"
#include "game/core/GameConstants.h"

namespace engine {
class GameObject;
}

namespace Game {

class ExtMethods {
  public:
    // Next parking place; keeps descending for the whole run so parked objects never overlap.
    static inline engine::Vector3 LastDestroyPosition{0, 0,
                                                      Constants::GameConstants::GAMEOBJECTS_DESTROY_POS_Z};
    static inline const engine::Vector3 DestroyOffsetPosY{
        0, Constants::GameConstants::GAMEOBJECTS_DESTROY_OFFSET_POS_Y, 0};

    // Parks `go` far out along depth and destroys it 0.5 s later: destroying at once would send no
    // trigger exits, moving it away does.
    static void TriggerSafeDestroy(engine::GameObject& go);
    // The position projected to the main camera's viewport lies within [0, 1] on both axes. Gates
    // sounds, effects and shakes, never hits. False without a main camera.
    static bool IsVisible(const engine::Vector3& position);

    // An effect from its template at `position` with no rotation, gone after `lifetime` seconds; null
    // when the template is empty or does not load.
    static engine::GameObject* CreateEffect(const engine::TemplateRef& effect,
                                            const engine::Vector3& position, float lifetime);
};

} // namespace Game
