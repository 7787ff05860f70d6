// Where sounds are heard from; goes on the camera. The last one enabled is the one in use.
#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
