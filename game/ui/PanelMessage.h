// The message line of the game scene (the invisibility notice, for example): shown until replaced,
// hidden after a time, or stopped at the player's death.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

#include <string>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace UIs {

class PanelMessage : public engine::Behaviour, public Game::SceneInstance<PanelMessage> {
  public:
    static constexpr float NO_HIDE = -1;
    static constexpr float STOP_DELAY = 0.2f; // seconds for the hide animation
    static constexpr const char* UNSAVED_MESSAGE = "Progress cannot be saved";
    static constexpr float UNSAVED_MESSAGE_TIME = 5; // seconds

    engine::Ref<engine::Animator> anim; // "IsHide"
    engine::Ref<engine::Text> TMPMessage;

    static void Describe(engine::TypeBuilder<PanelMessage>& b);

    void Awake() override;
    void Update() override;

    // With a hideTime other than NO_HIDE, the text hides after that many seconds of game time.
    void SetMessage(const std::string& message, float hideTime = NO_HIDE);
    void HideText();
    void StopMessage();
};

} // namespace UIs
