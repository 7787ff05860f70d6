// The rating prompt: five stars and a send button. Offered by the main menu at its play counts;
// five stars end the offers for good, four or five open the store page.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/IMenuScreen.h"
#include "game/core/SceneInstance.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace UIs {

class ButtonActivator;

class PanelRateUs : public engine::Behaviour,
                    public Game::SceneInstance<PanelRateUs>,
                    public Game::IMenuScreen {
  public:
    static constexpr int STAR_COUNT_COMPLETE = 5; // no more prompts after this rating
    static constexpr int STAR_COUNT_STORE = 4;    // from this rating on the store page opens

    engine::Ref<engine::Animator> anim; // "IsShow"
    engine::Ref<engine::GameObject> touchBlockPanel;
    std::vector<engine::Ref<engine::Image>> imageStars;
    std::string spStarOn;
    std::string spStarOff;
    engine::Ref<ButtonActivator> buttonActivatorSend;
    int selectedStarCount = 0;

    static void Describe(engine::TypeBuilder<PanelRateUs>& b);

    void Awake() override;

    Constants::MenuScreen Screen() const override { return Constants::MenuScreen::RATE_US; }
    void ShowScreen(bool isShow) override { ShowPanelRateUs(isShow); }
    void Update() override;

    void ShowPanelRateUs(bool isShow);
    void SetSelectedStarCount(int selectedStarCount);
    void RateUsScreenClose(bool isSendButtonClick);

    bool IsShown() const { return isShown_; }

  private:
    void SetStars(int onCount);

    bool isShown_ = false;
};

} // namespace UIs
