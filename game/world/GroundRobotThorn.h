// Ground patrolled by the robot thorn placed among its children. Authoring ranges (Min/Max, Count) are kept
// for regenerating the level; nothing reads them at run time.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundRobotThorn : public Platform {
  public:
    engine::TemplateRef prefabRobotThorn;
    engine::Ref<engine::GameObject> robotThorn;
    int lenghtMin = 8;
    int lenghtMax = 12;
    float robotThornDistanceFromEnd = 1.0f; // patrol ends inside the tile's ends
    float speed = 1.0f;
    float speedMin = 8.0f;
    float speedMax = 15.0f;

    GroundRobotThorn() { groundLenght = 8; }

    static void Describe(engine::TypeBuilder<GroundRobotThorn>& b);
};

} // namespace Game
