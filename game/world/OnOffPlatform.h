// A platform that is there and gone by turns: present for onTime, then parked far off the playing plane
// for offTime, after a first delay. It flickers in its last moments, so a player sees it going. A ground
// tile may drive it through SetPlatform instead.
#pragma once
#include "engine/core/Behaviour.h"

#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include <vector>

namespace engine {
class Renderer;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class OnOffPlatform : public engine::Behaviour {
  public:
    static constexpr float WARN_TIME = 0.5f;  // seconds of flicker at the end of each time present
    static constexpr float WARN_BLINK = 0.1f; // seconds per flicker step

    engine::Ref<engine::GameObject> body; // the part that comes and goes
    float onTime = 1;                     // seconds present
    float offTime = 1;                    // seconds gone
    float delay = 0;                      // seconds before the first cycle
    bool isGroundPlatform = false;        // driven by its ground tile through SetPlatform
    engine::Vector3 startPos{0, 0, 0};    // the body's world position at creation
    engine::Vector3 offPos{0, 0, -300};

    static void Describe(engine::TypeBuilder<OnOffPlatform>& b);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Restarts the cycle with the body present; exactly one cycle runs whoever called first.
    void SetPlatform(float newOnTime, float newOffTime, float newDelay);
    engine::Routine OnOff();

  private:
    void PlaceBody(const engine::Vector3& at);
    void ShowBody(bool isShown);

    std::vector<engine::Ref<engine::Renderer>> renderers; // the body's
    double goneAt = -1;                                   // game time the body goes next; -1 while gone
};

} // namespace Game
