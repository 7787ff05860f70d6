// Whether a ray cast hits trigger volumes.
#pragma once
#include "engine/core/EnumInfo.h"

namespace engine {

enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::queriesHitTriggers (from the project settings)
    Ignore,
    Collide,
};

} // namespace engine

ENGINE_ENUM(engine::QueryTriggerInteraction, UseGlobal, Ignore, Collide)
