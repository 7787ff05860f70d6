#include "game/persistence/DefaultDataControl.h"

#include "game/core/HelpScreens.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/SaveLoad.h"

#include <algorithm>

namespace Tarn {

void DefaultDataControl::Describe(engine::TypeBuilder<DefaultDataControl>& b) {
    b.Op("SetSoundOnOff", &DefaultDataControl::SetSoundOnOff);
    b.Op("SetMusicOnOff", &DefaultDataControl::SetMusicOnOff);
    b.Op("SetSwipeSensitivity", &DefaultDataControl::SetSwipeSensitivity);
    b.Op("SetCameraHeightOffset", &DefaultDataControl::SetCameraHeightOffset);
    b.Op("SetFirstSettingsShow", &DefaultDataControl::SetFirstSettingsShow);
    b.Op("SetStartStoryShowed", &DefaultDataControl::SetStartStoryShowed);
    b.Op("SetCameraZoom", &DefaultDataControl::SetCameraZoom);
    b.Op("SetRateUsScreenShowComplete", &DefaultDataControl::SetRateUsScreenShowComplete);
    b.Op("SetRateScreenShowIndex", &DefaultDataControl::SetRateScreenShowIndex);
}

void DefaultDataControl::LoadData() {
    LoadDefaultData();
    LoadRemoteConfigsData();
}

// A missing file leaves the values as they are.
void DefaultDataControl::LoadDefaultData() {
    auto loaded = SaveLoad::LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
    if (!loaded) return;
    DEFAULT_DATA = *loaded;
    const DefaultData& d = DEFAULT_DATA;
    Version = d.VERSION;
    IsSoundOn = d.IS_SOUND_ON;
    IsMusicOn = d.IS_MUSIC_ON;
    CameraZoom = d.CAMERA_ZOOM;
    CameraHeightOffset = d.CAMERA_HEIGHT_OFFSET;
    Control_Type = d.CONTROL_TYPE;
    SwipeSensitivity = d.SWIPE_SENSITIVITY;
    IsFirstSettingsShowed = d.IS_FIRST_SETTINGS_SHOWED;
    IsStartStoryShowed = d.IS_START_STORY_SHOWED;
    IsHelpScreen_0_Showed = d.IS_HELP_SCREEN_0_SHOWED;
    IsHelpScreen_1_Showed = d.IS_HELP_SCREEN_1_SHOWED;
    IsAdsRemoved = d.IS_ADS_REMOVED;
    IsRateUsComplete = d.IS_RATE_US_COMPLETE;
    RateScreenShowIndex = d.RATE_SCREEN_SHOW_INDEX;
}

void DefaultDataControl::LoadRemoteConfigsData() {
    auto loaded = SaveLoad::LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME);
    if (!loaded) return;
    REMOTE_CONFIGS_DATA = *loaded;
    ApplyRemoteConfigs();
}

void DefaultDataControl::SaveDefaultData() {
    DefaultData& d = DEFAULT_DATA;
    d.VERSION = Version;
    d.IS_SOUND_ON = IsSoundOn;
    d.IS_MUSIC_ON = IsMusicOn;
    d.CAMERA_ZOOM = CameraZoom;
    d.CAMERA_HEIGHT_OFFSET = CameraHeightOffset;
    d.CONTROL_TYPE = Control_Type;
    d.SWIPE_SENSITIVITY = SwipeSensitivity;
    d.IS_FIRST_SETTINGS_SHOWED = IsFirstSettingsShowed;
    d.IS_START_STORY_SHOWED = IsStartStoryShowed;
    d.IS_HELP_SCREEN_0_SHOWED = IsHelpScreen_0_Showed;
    d.IS_HELP_SCREEN_1_SHOWED = IsHelpScreen_1_Showed;
    d.IS_ADS_REMOVED = IsAdsRemoved;
    d.IS_RATE_US_COMPLETE = IsRateUsComplete;
    d.RATE_SCREEN_SHOW_INDEX = RateScreenShowIndex;
    SaveLoad::SaveData(d, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

// The held array keeps its three entries: a longer fetched list is cut to them rather than written
// past the end. The properties are applied from the held record, not reread from the file, so values
// that could not be saved still take effect.
void DefaultDataControl::SaveRemoteConfigsData(const RemoteConfigsData& remoteConfigsData) {
    RemoteConfigsData& held = REMOTE_CONFIGS_DATA;
    const IntArray given = remoteConfigsData.RATE_SCREEN_SHOW; // the caller may pass the held record itself
    held.INTERSTITIAL_ADS_DURATION = remoteConfigsData.INTERSTITIAL_ADS_DURATION;
    held.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = remoteConfigsData.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW;
    if (!held.RATE_SCREEN_SHOW || held.RATE_SCREEN_SHOW->size() != RemoteConfigsData::RATE_SCREEN_SHOW_COUNT)
        held.RATE_SCREEN_SHOW = RemoteConfigsData::DefaultRateScreenShow();
    if (given) {
        size_t n = std::min(given->size(), held.RATE_SCREEN_SHOW->size());
        std::copy_n(given->begin(), n, held.RATE_SCREEN_SHOW->begin());
    }
    held.DIFFICULTY = remoteConfigsData.DIFFICULTY;
    held.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = remoteConfigsData.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
    SaveLoad::SaveData(held, FileNames::REMOTE_CONFIGS_DATA_NAME);
    ApplyRemoteConfigs();
}

void DefaultDataControl::ApplyRemoteConfigs() {
    const RemoteConfigsData& r = REMOTE_CONFIGS_DATA;
    InterstitialAdsDuration = r.INTERSTITIAL_ADS_DURATION;
    MinPlayCountForInterstitialShow = r.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW;
    RateScreenShow = r.RATE_SCREEN_SHOW;
    Difficulty = r.DIFFICULTY;
    WatchAdsCountForDeathContinue = r.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
}

void DefaultDataControl::SetSoundOnOff(bool isOn) {
    IsSoundOn = isOn;
    SaveDefaultData();
}

void DefaultDataControl::SetMusicOnOff(bool isOn) {
    IsMusicOn = isOn;
    SaveDefaultData();
}

void DefaultDataControl::SetSwipeSensitivity(int swipeSensitivity) {
    SwipeSensitivity = swipeSensitivity;
    SaveDefaultData();
}

void DefaultDataControl::SetControlType(Constants::ControlType controlType) {
    Control_Type = controlType;
    SaveDefaultData();
}

void DefaultDataControl::SetCameraHeightOffset(float cameraHeightOffset) {
    CameraHeightOffset = cameraHeightOffset;
    SaveDefaultData();
}

void DefaultDataControl::SetFirstSettingsShow(bool isShow) {
    IsFirstSettingsShowed = isShow;
    SaveDefaultData();
}

void DefaultDataControl::SetStartStoryShowed(bool isShow) {
    IsStartStoryShowed = isShow;
    SaveDefaultData();
}

void DefaultDataControl::SetCameraZoom(float zoomValue) {
    CameraZoom = zoomValue;
    SaveDefaultData();
}

void DefaultDataControl::SetHelpScreenShowed(int helpScreenIndex, bool isShow) {
    if (helpScreenIndex == Constants::HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX)
        IsHelpScreen_0_Showed = isShow;
    if (helpScreenIndex == Constants::HelpScreens::HELP_SCREEN_1_SHOW_LEVEL_INDEX)
        IsHelpScreen_1_Showed = isShow;
    SaveDefaultData();
}

void DefaultDataControl::SetRateUsScreenShowComplete() {
    IsRateUsComplete = true;
    SaveDefaultData();
}

// Past the last entry the prompt is finished for good and the index stays where it was.
void DefaultDataControl::SetRateScreenShowIndex(int rateScreenShowIndex) {
    const size_t count = RateScreenShow ? RateScreenShow->size() : 0;
    if (rateScreenShowIndex < static_cast<int>(count))
        RateScreenShowIndex = rateScreenShowIndex;
    else
        IsRateUsComplete = true;
    SaveDefaultData();
}

} // namespace Tarn
