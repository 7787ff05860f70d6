// The authoring fields every ground tile and the ceiling piece share: the solid block the tile owns,
// its height and the tile's length. Declared once here; each tile lists which of them its content
// carries (keys as the level files spell them).
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Game {

class GroundBlock {
  public:
    engine::Ref<engine::GameObject> groundCore; // the tile's solid ground block (designer-set)
    int groundHeight = 20;                      // height of the block
    int groundLenght = 0;                       // length of the tile

  protected:
    enum GroundKeys : unsigned { CORE = 1, HEIGHT = 2, LENGTH = 4 };

    template <class T> static void DescribeGround(engine::TypeBuilder<T>& b, unsigned keys) {
        if (keys & CORE) b.Field("groundCore", &GroundBlock::groundCore);
        if (keys & HEIGHT) b.Field("groundHeight", &GroundBlock::groundHeight);
        if (keys & LENGTH) b.Field("groundLenght", &GroundBlock::groundLenght);
    }

    ~GroundBlock() = default;
};

} // namespace Game
