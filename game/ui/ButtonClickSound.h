// Plays an interface sound through the persistent SoundControl when its button is clicked, so
// every menu click follows the sound setting.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"

namespace UIs {

class ButtonClickSound : public engine::Behaviour {
  public:
    int soundIndex = 0; // SoundControl's index: 0 click, 1 open, 2 back

    static void Describe(engine::TypeBuilder<ButtonClickSound>& b);

    void Start() override;
};

} // namespace UIs
