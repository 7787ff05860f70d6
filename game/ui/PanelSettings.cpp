/*
 * Shows the player's settings on checkmarks, buttons and sliders and writes each change straight
 * to DefaultDataControl, so there is no apply or cancel step. The class works in two modes. With
 * isFirstSettings it asks for the control type, reveals the continue button once one is picked,
 * and then loads the story scene. Otherwise it is a screen of the main menu, which refills its
 * controls at each opening and shows the menu again on closing.
 */
#include "game/ui/PanelSettings.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/Slider.h"
#include "game/audio/MusicControl.h"
#include "game/audio/NorixSounds.h"
#include "game/audio/SoundControl.h"
#include "game/core/HelpScreens.h"
#include "game/core/IAdsService.h"
#include "game/core/IAnalyticsEvents.h"
#include "game/core/Scenes.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/ui/PanelButtonAdjust.h"
#include "game/ui/PanelMenuHome.h"
#include "game/ui/SettingSlider.h"

namespace UIs {

using Constants::ControlType;

namespace {
// References not set in the scene are skipped, so a layout may leave out the objects it does not
// use.
void SetActive(const engine::Ref<engine::GameObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}
} // namespace

void PanelSettings::Describe(engine::TypeBuilder<PanelSettings>& b) {
    b.Field("panelButtonAdjust", &PanelSettings::panelButtonAdjust)
        .Field("background", &PanelSettings::background)
        .Field("buttonAdjustButtons", &PanelSettings::buttonAdjustButtons)
        .Field("sliderSwipeSensitivity", &PanelSettings::sliderSwipeSensitivity)
        .Field("backgroundControlTypeSwipe", &PanelSettings::backgroundControlTypeSwipe)
        .Field("backgroundControlTypeButton", &PanelSettings::backgroundControlTypeButton)
        .Field("checkmarkSoundOnOff", &PanelSettings::checkmarkSoundOnOff)
        .Field("checkmarkMusicOnOff", &PanelSettings::checkmarkMusicOnOff)
        .Field("sliderCameraZoom", &PanelSettings::sliderCameraZoom)
        .Field("sliderCameraHeightOffset", &PanelSettings::sliderCameraHeightOffset)
        .Field("isFirstSettings", &PanelSettings::isFirstSettings)
        .Field("buttonContinue", &PanelSettings::buttonContinue)
        .Op("ShowPanelSettings", &PanelSettings::ShowPanelSettings)
        .Op("SoundOnOff", &PanelSettings::SoundOnOff)
        .Op("MusicOnOff", &PanelSettings::MusicOnOff)
        .Op("SetControlType", &PanelSettings::SetControlType)
        .Op("ChangeSensitivity", &PanelSettings::ChangeSensitivity)
        .Op("ShowPanelButtonAdjust", &PanelSettings::ShowPanelButtonAdjust)
        .Op("ChangeCameraZoom", &PanelSettings::ChangeCameraZoom)
        .Op("ChangeCameraHeightOffset", &PanelSettings::ChangeCameraHeightOffset)
        .Op("ShowHelpScreens", &PanelSettings::ShowHelpScreens)
        .Op("ButtonFirstSettingsContinue", &PanelSettings::ButtonFirstSettingsContinue);
}

void PanelSettings::Awake() {
    RegisterInstance(*this);
}

void PanelSettings::Start() {
    if (panelButtonAdjust) panelButtonAdjust->SaveFirstPositions();
    if (Sounds::MusicControl* music = Sounds::MusicControl::Instance()) music->SetMusic();
    // Reaching this screen in its normal mode also counts the first settings as done, with the
    // same mark that the continue button sets.
    if (!isFirstSettings) Tarn::DefaultDataControl::Instance()->SetFirstSettingsShow(true);
    // The button stays hidden until SetControlType has recorded a choice.
    if (isFirstSettings) SetActive(buttonContinue, false);
}

void PanelSettings::Update() {
    // Escape backs out: the layout editor first, then this screen. The first settings have
    // nothing behind them to go back to.
    if (isFirstSettings || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // One press closes one layer: with the editor open over the settings, a second press is needed
    // to close the settings too.
    if (panelButtonAdjust && panelButtonAdjust->background && panelButtonAdjust->background->activeSelf())
        panelButtonAdjust->ShowPanelButtonAdjust(false);
    else if (IsShown())
        ShowPanelSettings(false);
}

bool PanelSettings::IsShown() const {
    return background && background->activeSelf();
}

void PanelSettings::ShowPanelSettings(bool isShow) {
    // A second tap on open or close (or one during the menu's fade) changes nothing.
    if (!isFirstSettings && IsShown() == isShow) return;
    // The first settings skip the check above, so for them this runs even when the background is
    // already in the requested state.
    SetActive(background, isShow);
    // The banner stays out of the way while the settings are open.
    IAdsService::With("HideBanner", [isShow](IAdsService& ads) { ads.HideBanner(isShow); });
    if (!isShow) {
        if (PanelMenuHome* menu = PanelMenuHome::Instance()) menu->ShowPanelMenuHome(true);
        // The type is compared with the one noted at opening, so the event reports the net result
        // of a visit: going from swipe to buttons and back before closing sends nothing.
        auto type = Tarn::DefaultDataControl::Instance()->Control_Type();
        if (type != selectedControlType)
            Game::IAnalyticsEvents::With("the control type event", [type](Game::IAnalyticsEvents& e) {
                e.SetControlType(false, type);
            });
        return;
    }
    // Nothing is preselected in the first settings. Passing the saved type to SetControlType below
    // would reveal the continue button before the player has chosen.
    if (isFirstSettings) return;
    SetSoundButton();
    SetMusicButton();
    auto* settings = Tarn::DefaultDataControl::Instance();
    // Noted before the player can change anything, for the comparison at closing.
    selectedControlType = settings->Control_Type();
    // Reuses the tap handler to set the highlights and the rows that go with the type; the saved
    // value is written back unchanged.
    SetControlType(static_cast<int>(settings->Control_Type()));
    SetSwipeSensitivity();
    SetCameraSliders();
}

void PanelSettings::SetSoundButton() {
    SetActive(checkmarkSoundOnOff, Tarn::DefaultDataControl::Instance()->IsSoundOn());
}

void PanelSettings::SetMusicButton() {
    SetActive(checkmarkMusicOnOff, Tarn::DefaultDataControl::Instance()->IsMusicOn());
}

void PanelSettings::SoundOnOff() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    // The new state is saved before the sound classes are told, since SetSound takes no argument
    // that would carry it.
    settings->SetSoundOnOff(!settings->IsSoundOn());
    Sounds::NorixSounds::Instance()->SetSound();
    // Interface sounds follow the same switch, at once.
    if (Sounds::SoundControl* sounds = Sounds::SoundControl::Instance()) sounds->SetSound();
    SetSoundButton();
}

void PanelSettings::MusicOnOff() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    // As with the sound switch, the state is saved first because SetMusic is not given it.
    settings->SetMusicOnOff(!settings->IsMusicOn());
    SetMusicButton();
    if (Sounds::MusicControl* music = Sounds::MusicControl::Instance()) music->SetMusic();
}

// Both the player's tap and the refill at opening come through here. An index other than that of
// SWIPE selects BUTTONS, so an unexpected number still ends in one of the two types.
void PanelSettings::SetControlType(int controlTypeIndex) {
    auto type =
        controlTypeIndex == static_cast<int>(ControlType::SWIPE) ? ControlType::SWIPE : ControlType::BUTTONS;
    Tarn::DefaultDataControl::Instance()->SetControlType(type);
    bool isSwipe = type == ControlType::SWIPE;
    SetActive(backgroundControlTypeSwipe, isSwipe);
    SetActive(backgroundControlTypeButton, !isSwipe);
    // The first settings stop here and leave the adjust button and the sensitivity slider as the
    // scene has them.
    if (isFirstSettings) {
        SetActive(buttonContinue, true);
        return;
    }
    // Each type has its own adjustment, the layout editor for buttons and the sensitivity slider
    // for swipe, and the other one is hidden.
    SetActive(buttonAdjustButtons, !isSwipe);
    if (sliderSwipeSensitivity) sliderSwipeSensitivity->gameObject().SetActive(isSwipe);
}

void PanelSettings::SetSwipeSensitivity() {
    auto* settings = Tarn::DefaultDataControl::Instance();
    int s = settings->SwipeSensitivity();
    // Zero is taken as not set. The default is saved as well as shown, so the stored value and the
    // slider agree.
    if (s == 0) {
        s = GameConstants::SWIPE_SENSITIVITY_DEFAULT;
        settings->SetSwipeSensitivity(s);
    }
    // The low value maps to 0 and the high value to 1. If they were 100 and 20, a saved 60 would
    // give 40 / 80 = 0.5. The cast to float is needed, as an integer division would drop the
    // fraction.
    if (sliderSwipeSensitivity)
        sliderSwipeSensitivity->SetValueWithoutNotify(
            static_cast<float>(GameConstants::SWIPE_SENSITIVITY_LOW_VALUE - s) /
            (GameConstants::SWIPE_SENSITIVITY_LOW_VALUE - GameConstants::SWIPE_SENSITIVITY_HIGH_VALUE));
}

void PanelSettings::ChangeSensitivity(float sliderValue) {
    constexpr int range =
        GameConstants::SWIPE_SENSITIVITY_LOW_VALUE - GameConstants::SWIPE_SENSITIVITY_HIGH_VALUE;
    // The reverse of the mapping in SetSwipeSensitivity. The cast cuts the fraction off: with a
    // low value of 100 and a high value of 20, a slider at 0.33 gives 26.4, cut to 26, and 74 is
    // saved.
    Tarn::DefaultDataControl::Instance()->SetSwipeSensitivity(GameConstants::SWIPE_SENSITIVITY_LOW_VALUE -
                                                              static_cast<int>(range * sliderValue));
}

void PanelSettings::ShowPanelButtonAdjust() {
    if (panelButtonAdjust) panelButtonAdjust->ShowPanelButtonAdjust(true);
}

void PanelSettings::SetCameraSliders() {
    // Filled without notifying, so that opening the screen does not save the camera values again
    // through the change handlers.
    auto* settings = Tarn::DefaultDataControl::Instance();
    if (sliderCameraZoom)
        sliderCameraZoom->SetValueWithoutNotify(SettingSlider::ToSlider(
            settings->CameraZoom(), GameConstants::CAMERA_ZOOM_MIN, GameConstants::CAMERA_ZOOM_MAX));
    if (sliderCameraHeightOffset)
        sliderCameraHeightOffset->SetValueWithoutNotify(
            SettingSlider::ToSlider(settings->CameraHeightOffset(), GameConstants::CAMERA_HEIGHT_OFFSET_MIN,
                                    GameConstants::CAMERA_HEIGHT_OFFSET_MAX));
}

void PanelSettings::ChangeCameraZoom(float) {
    // Unlike the pause menu, this saves the value without touching a camera; PanelPause reads it
    // in its Start. The position comes from the slider, not from the argument.
    Tarn::DefaultDataControl::Instance()->SetCameraZoom(SettingSlider::FromSlider(
        sliderCameraZoom, GameConstants::CAMERA_ZOOM_MIN, GameConstants::CAMERA_ZOOM_MAX));
}

void PanelSettings::ChangeCameraHeightOffset(float) {
    Tarn::DefaultDataControl::Instance()->SetCameraHeightOffset(
        SettingSlider::FromSlider(sliderCameraHeightOffset, GameConstants::CAMERA_HEIGHT_OFFSET_MIN,
                                  GameConstants::CAMERA_HEIGHT_OFFSET_MAX));
}

void PanelSettings::ShowHelpScreens() {
    // A second tap before the scene changes would otherwise request another load.
    if (isLeaving_) return;
    isLeaving_ = true;
    // The shown mark is cleared before the load, so the help scene starts with this screen counted
    // as not yet seen.
    Tarn::DefaultDataControl::Instance()->SetHelpScreenShowed(
        Constants::HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX, false);
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::HELP));
}

void PanelSettings::ButtonFirstSettingsContinue() {
    if (isLeaving_) return;
    isLeaving_ = true;
    // Read from the saved settings, where SetControlType put the choice, because
    // selectedControlType is not filled in during the first settings. The true in the event tells
    // this first choice from a later change, which sends false.
    auto type = Tarn::DefaultDataControl::Instance()->Control_Type();
    Game::IAnalyticsEvents::With("the control type event",
                                 [type](Game::IAnalyticsEvents& e) { e.SetControlType(true, type); });
    // The choice is made: a player who quits before ever reaching the menu is not asked again.
    Tarn::DefaultDataControl::Instance()->SetFirstSettingsShow(true);
    engine::SceneManager::LoadScene(static_cast<int>(Constants::Scenes::STORY));
}

} // namespace UIs
