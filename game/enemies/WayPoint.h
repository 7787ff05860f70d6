// One leg of a crawling death square's path. POINT: where a slide ends, or the first cell centre on the new
// ground of a climb or fall (the rolls themselves move by whole units); STEP_COUNT: one-unit rolls.
#pragma once
#include "engine/core/MathTypes.h"
#include "game/enemies/MoveTypes.h"

namespace Game {

struct WayPoint {
    engine::Vector3 POINT{0, 0, 0};
    MoveTypes MOVE_TYPE = MoveTypes::NORMAL;
    int STEP_COUNT = 0;

    WayPoint(const engine::Vector3& pos, MoveTypes moveType, int stepCount)
        : POINT(pos), MOVE_TYPE(moveType), STEP_COUNT(stepCount) {}
};

} // namespace Game
