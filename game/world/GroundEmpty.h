// Plain ground, optionally with a hiding place and a full row of stakes; inert data once loaded.
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/world/Platform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class GroundEmpty : public Platform {
  public:
    engine::TemplateRef prefabGroundCore;
    engine::TemplateRef prefabStake; // one stake
    bool isHideAreaEnable = false;
    engine::Ref<engine::GameObject> groundHideArea;
    bool isFullStake = false; // the whole tile is covered with stakes
    bool isGroundAir = false; // a floating piece of ground
    int hideAreaLenght = 1;
    int hideAreaStartPosition = 1; // offset of the hiding area from the tile's start
    engine::Ref<engine::GameObject> fullStakeParent;

    GroundEmpty() { groundLenght = 3; }

    static void Describe(engine::TypeBuilder<GroundEmpty>& b);
};

} // namespace Game
