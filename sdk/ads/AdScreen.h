// The full-screen advertisement the stand-in shows: it covers the game and its UI and takes every
// touch until the user closes it with the button at the top right. Tapping the advertisement itself
// counts as a click. The mediation drives the status line (the reward countdown).
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/ads/AdFormat.h"

#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace sdk {

class AdScreen : public engine::Behaviour {
  public:
    static constexpr int SORT_ORDER = 30000; // above every canvas of the game

    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Text> status;

    // Builds the screen on its own object, which survives scene loads until the mediation destroys it.
    static AdScreen* Create(AdFormat format, const std::string& networkName);
    void SetStatus(const std::string& text);
};

} // namespace sdk
