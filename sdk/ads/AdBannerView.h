// The banner strip the stand-in draws at the top left of the screen, above the game's own UI. It is
// built hidden when a banner has loaded and shown or hidden on request; tapping it is a click.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

namespace sdk {

class AdBannerView : public engine::Behaviour {
  public:
    static constexpr int SORT_ORDER = 29000;
    static constexpr float WIDTH = 640, HEIGHT = 100; // canvas units at the top-left corner

    engine::Ref<engine::Button> button;

    static AdBannerView* Create(const std::string& networkName);
    void SetVisible(bool visible);
    bool IsVisible() const;

  private:
    engine::Ref<engine::GameObject> strip;
};

} // namespace sdk
