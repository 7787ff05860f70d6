// A launcher that, every `duration` seconds (the first at once), spawns a yellow box under itself; the
// box grows into place and is then driven along the launcher's down axis with a push of `speed`.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class BoxThrow : public engine::Behaviour {
  public:
    engine::TemplateRef prefabBox; // a BoxYellow
    float speed = 0;               // strength of the push
    float duration = 1;            // seconds between boxes
    engine::Vector3 force{0, 0, 0};

    static void Describe(engine::TypeBuilder<BoxThrow>& b);

    void Start() override;

    void SetBoxThrow(float newDuration, float newSpeed);
    void SetForce();
    engine::Routine Create();
    void CreateBox();
};

} // namespace Game
