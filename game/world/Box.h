// A plain physical box: a continue puts it back where the checkpoint found it (its position, rotation
// and scale, through the base).
#pragma once
#include "game/core/Saveable.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class Box : public Saveable {
  public:
    static void Describe(engine::TypeBuilder<Box>& b) { DescribeSaveable(b); }

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override;
};

} // namespace Game
