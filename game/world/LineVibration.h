// Makes a drawn line flicker: at the end of every frame both its widths become the width it had when the
// object was enabled plus a random amount of at most vibrateAmount either way.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class LineVibration : public engine::Behaviour {
  public:
    float vibrateAmount = 0.1f; // world units

    static void Describe(engine::TypeBuilder<LineVibration>& b);

    void OnEnable() override;
    engine::Routine Vibrate();
};

} // namespace Game
