/*
 * Keeps the settings and remote configuration records in memory and mirrors them to two files
 * through SaveLoad. Loading replaces a held record as a whole, and only when a record was
 * obtained. The setters change memory first and then write the complete settings record, so each
 * call costs one file write. Fetched remote values are merged field by field into the held record
 * before it is written.
 */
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

void DefaultDataControl::LoadDefaultData() {
    if (auto loaded = SaveLoad::LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME))
        data_ = *loaded;
}

void DefaultDataControl::LoadRemoteConfigsData() {
    if (auto loaded = SaveLoad::LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME))
        remote_ = *loaded;
}

void DefaultDataControl::SaveDefaultData() {
    SaveLoad::SaveData(data_, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
}

// The held array keeps its three entries: a longer fetched list is cut to them rather than written
// past the end. The held record changes even when it cannot be saved, so fresh values take effect.
void DefaultDataControl::SaveRemoteConfigsData(const RemoteConfigsData& remoteConfigsData) {
    RemoteConfigsData& held = remote_;
    // Copying the IntArray copies only the shared pointer. It keeps the given vector alive when
    // the reset below replaces held.RATE_SCREEN_SHOW, which may be that same vector.
    const IntArray given = remoteConfigsData.RATE_SCREEN_SHOW; // the caller may pass the held record itself
    held.INTERSTITIAL_ADS_DURATION = remoteConfigsData.INTERSTITIAL_ADS_DURATION;
    held.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW = remoteConfigsData.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW;
    // Brings a null or wrongly sized array back to full length, so that the size taken below and
    // the copy have a valid target.
    if (!held.RATE_SCREEN_SHOW || held.RATE_SCREEN_SHOW->size() != RemoteConfigsData::RATE_SCREEN_SHOW_COUNT)
        held.RATE_SCREEN_SHOW = RemoteConfigsData::DefaultRateScreenShow();
    if (given) {
        // A fetched list of two entries replaces the first two and leaves the third as held; an
        // empty or null one leaves the array as it stands.
        size_t n = std::min(given->size(), held.RATE_SCREEN_SHOW->size());
        std::copy_n(given->begin(), n, held.RATE_SCREEN_SHOW->begin());
    }
    held.DIFFICULTY = remoteConfigsData.DIFFICULTY;
    held.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE = remoteConfigsData.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE;
    SaveLoad::SaveData(held, FileNames::REMOTE_CONFIGS_DATA_NAME);
}

void DefaultDataControl::SetSoundOnOff(bool isOn) {
    // Set deduces its type from both the member pointer and the argument, so the parameter type
    // here must match the field's exactly.
    Set(&DefaultData::IS_SOUND_ON, isOn);
}

void DefaultDataControl::SetMusicOnOff(bool isOn) {
    Set(&DefaultData::IS_MUSIC_ON, isOn);
}

void DefaultDataControl::SetSwipeSensitivity(int swipeSensitivity) {
    Set(&DefaultData::SWIPE_SENSITIVITY, swipeSensitivity);
}

void DefaultDataControl::SetControlType(Constants::ControlType controlType) {
    Set(&DefaultData::CONTROL_TYPE, controlType);
}

void DefaultDataControl::SetCameraHeightOffset(float cameraHeightOffset) {
    Set(&DefaultData::CAMERA_HEIGHT_OFFSET, cameraHeightOffset);
}

void DefaultDataControl::SetFirstSettingsShow(bool isShow) {
    Set(&DefaultData::IS_FIRST_SETTINGS_SHOWED, isShow);
}

void DefaultDataControl::SetStartStoryShowed(bool isShow) {
    Set(&DefaultData::IS_START_STORY_SHOWED, isShow);
}

void DefaultDataControl::SetCameraZoom(float zoomValue) {
    Set(&DefaultData::CAMERA_ZOOM, zoomValue);
}

// Changes the fields directly because the index picks the flag; an index that matches neither
// still rewrites the file with unchanged settings.
void DefaultDataControl::SetHelpScreenShowed(int helpScreenIndex, bool isShow) {
    if (helpScreenIndex == Constants::HelpScreens::HELP_SCREEN_0_SHOW_LEVEL_INDEX)
        data_.IS_HELP_SCREEN_0_SHOWED = isShow;
    if (helpScreenIndex == Constants::HelpScreens::HELP_SCREEN_1_SHOW_LEVEL_INDEX)
        data_.IS_HELP_SCREEN_1_SHOWED = isShow;
    SaveDefaultData();
}

void DefaultDataControl::SetRateUsScreenShowComplete() {
    Set(&DefaultData::IS_RATE_US_COMPLETE, true);
}

// Past the last entry the prompt is finished for good and the index stays where it was.
void DefaultDataControl::SetRateScreenShowIndex(int rateScreenShowIndex) {
    const IntArray& counts = RateScreenShow();
    // A null array counts as empty, so index 0 already finishes the prompt.
    const size_t count = counts ? counts->size() : 0;
    // The cast keeps the comparison signed. With three entries, index 2 is stored and 3 sets the
    // complete flag.
    if (rateScreenShowIndex < static_cast<int>(count))
        data_.RATE_SCREEN_SHOW_INDEX = rateScreenShowIndex;
    else
        data_.IS_RATE_US_COMPLETE = true;
    SaveDefaultData();
}

} // namespace Tarn
