// The settings screen: sound, music, control type, swipe sensitivity, the button-layout editor,
// camera size and height, and the help screens again. With isFirstSettings it is the whole of the
// first-settings scene, which asks only for the control type and then moves on to the story.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "game/core/ControlType.h"
#include "game/core/GameConstants.h"
#include "game/core/IMenuScreen.h"
#include "game/core/SceneInstance.h"

namespace engine {
class Slider;
}

namespace UIs {

class PanelButtonAdjust;

class PanelSettings : public engine::Behaviour,
                      public Game::SceneInstance<PanelSettings>,
                      public Game::IMenuScreen {
  public:
    using GameConstants = Constants::GameConstants;

    engine::Ref<PanelButtonAdjust> panelButtonAdjust;
    engine::Ref<engine::GameObject> background;          // the settings screen
    engine::Ref<engine::GameObject> buttonAdjustButtons; // shown with the BUTTONS control type
    engine::Ref<engine::Slider> sliderSwipeSensitivity;  // shown with the SWIPE control type
    engine::Ref<engine::GameObject> backgroundControlTypeSwipe;
    engine::Ref<engine::GameObject> backgroundControlTypeButton;
    engine::Ref<engine::GameObject> checkmarkSoundOnOff;
    engine::Ref<engine::GameObject> checkmarkMusicOnOff;
    engine::Ref<engine::Slider> sliderCameraZoom;         // 0..1 over the camera sizes
    engine::Ref<engine::Slider> sliderCameraHeightOffset; // 0..1 over the height offsets
    bool isFirstSettings = false;
    engine::Ref<engine::GameObject> buttonContinue; // first settings: shown once a type is chosen
    Constants::ControlType selectedControlType = Constants::ControlType::BUTTONS;

    static void Describe(engine::TypeBuilder<PanelSettings>& b);

    void Awake() override;

    Constants::MenuScreen Screen() const override { return Constants::MenuScreen::SETTINGS; }
    void ShowScreen(bool isShow) override { ShowPanelSettings(isShow); }
    void Start() override;
    void Update() override;

    void ShowPanelSettings(bool isShow);
    void SetSoundButton();
    void SetMusicButton();
    void SoundOnOff();
    void MusicOnOff();
    void SetControlType(int controlTypeIndex);
    void SetSwipeSensitivity();
    void ChangeSensitivity(float sliderValue);
    void ShowPanelButtonAdjust();
    void ChangeCameraZoom(float sliderValue);
    void ChangeCameraHeightOffset(float sliderValue);
    // Shows the help screens once more: the help scene opens with the first one.
    void ShowHelpScreens();
    void ButtonFirstSettingsContinue();

    bool IsShown() const;

  private:
    void SetCameraSliders();

    bool isLeaving_ = false;
};

} // namespace UIs
