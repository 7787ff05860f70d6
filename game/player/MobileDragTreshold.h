// Scales the UI drag threshold with the screen's pixel density (160 dpi keeps it), never lowering it.
#pragma once
#include "engine/core/Behaviour.h"

namespace Game {

class MobileDragTreshold : public engine::Behaviour {
  public:
    void Start() override;
};

} // namespace Game
