// A pressure button in the floor: switches its targets on while a physics body rests on it (a box, or
// Norix through his foot sensor; his body alone never presses). Its lamp shows the kind by colour and
// glows while pressed. clips: [0] press, [1] release.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/MathTypes.h"
#include "game/world/SwitchBase.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class MeshRenderer;
} // namespace engine

namespace Game {

class GroundSwitch : public SwitchBase {
  public:
    static constexpr engine::Color ON_OFF_COLOR{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color SINGLE_COLOR{0, 1, 0, 1};
    static constexpr engine::Color ALWAYS_ON_COLOR{1, 0, 0, 1};

    engine::Ref<engine::GameObject> switchLight; // may be empty
    std::vector<engine::AudioClipRef> clips;
    engine::Ref<engine::AudioSource> audio;
    bool isSoundOn = false; // read before the first frame

    static void Describe(engine::TypeBuilder<GroundSwitch>& b);

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetLightColor();
    bool IsLightOn() const;

  private:
    // The lamp's own material lives on its renderer.
    engine::MeshRenderer* Lamp() const;
    void SetLight(bool isOn);
    void PlayClip(size_t index);
    // The body that presses for this collider: Norix's for his foot sensor, else the collider's own.
    static engine::Rigidbody* PressingBody(engine::Collider& other);
};

} // namespace Game
