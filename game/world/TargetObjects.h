// One object that a pushable box resizes as it travels, with its limits; stored with the level.
#pragma once
#include "engine/core/RecordBuilder.h"
#include "engine/core/Ref.h"
#include "game/core/Directions.h"
#include "game/world/TargetScale.h"

namespace Game {

struct TargetObjects {
    engine::Ref<engine::GameObject> target;
    float minScale = 0;   // lower bound of each resized component
    float maxScale = 0;   // upper bound
    float scaleSpeed = 1; // scale change per unit of box travel; a stored 0 counts as 1
    TargetScale targetScale = TargetScale::WIDTH;
    Constants::Directions scaleUpDirection = Constants::Directions::LEFT; // travel that makes it grow

    static void Describe(engine::RecordBuilder<TargetObjects>& b) {
        b.Field("target", &TargetObjects::target)
            .Field("minScale", &TargetObjects::minScale)
            .Field("maxScale", &TargetObjects::maxScale)
            .Field("scaleSpeed", &TargetObjects::scaleSpeed)
            .Field("targetScale", &TargetObjects::targetScale)
            .Field("scaleUpDirection", &TargetObjects::scaleUpDirection);
    }
};

} // namespace Game
