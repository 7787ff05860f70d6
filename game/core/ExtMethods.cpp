#include "game/core/ExtMethods.h"

#include "engine/core/Runtime.h"

namespace Game {

void ExtMethods::TriggerSafeDestroy(engine::GameObject& go) {
    go.transform().SetPosition(LastDestroyPosition);
    engine::Destroy(&go, 0.5f);
    LastDestroyPosition += DestroyOffsetPosY;
}

} // namespace Game
