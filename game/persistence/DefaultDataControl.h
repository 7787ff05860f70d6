// Owner of the device settings and of the last known remote configuration, loaded from their record
// files by SaveLoad at launch. The records are held as they are stored and read through accessors;
// the Set operations change one value and write the settings file at once.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "game/core/ControlType.h"
#include "game/core/DifficultyLevel.h"
#include "game/core/Singleton.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/IntArray.h"
#include "game/persistence/RemoteConfigsData.h"

namespace Tarn {

class DefaultDataControl : public Game::Singleton<DefaultDataControl> {
  public:
    // Not stored: the coming game scene is a fresh start of the level, not a restart after death.
    bool IsLevelFirstStart = true;

    static void Describe(engine::TypeBuilder<DefaultDataControl>& b);

    // The held records. Changing them directly does not save; the Set operations do.
    const DefaultData& Data() const { return data_; }
    DefaultData& Data() { return data_; }
    const RemoteConfigsData& RemoteConfigs() const { return remote_; }
    RemoteConfigsData& RemoteConfigs() { return remote_; }

    int Version() const { return data_.VERSION; }
    bool IsSoundOn() const { return data_.IS_SOUND_ON; }
    bool IsMusicOn() const { return data_.IS_MUSIC_ON; }
    float CameraZoom() const { return data_.CAMERA_ZOOM; }
    float CameraHeightOffset() const { return data_.CAMERA_HEIGHT_OFFSET; }
    Constants::ControlType Control_Type() const { return data_.CONTROL_TYPE; }
    int SwipeSensitivity() const { return data_.SWIPE_SENSITIVITY; }
    bool IsFirstSettingsShowed() const { return data_.IS_FIRST_SETTINGS_SHOWED; }
    bool IsStartStoryShowed() const { return data_.IS_START_STORY_SHOWED; }
    bool IsHelpScreen_0_Showed() const { return data_.IS_HELP_SCREEN_0_SHOWED; }
    bool IsHelpScreen_1_Showed() const { return data_.IS_HELP_SCREEN_1_SHOWED; }
    bool IsAdsRemoved() const { return data_.IS_ADS_REMOVED; }
    bool IsRateUsComplete() const { return data_.IS_RATE_US_COMPLETE; }
    int RateScreenShowIndex() const { return data_.RATE_SCREEN_SHOW_INDEX; }

    int InterstitialAdsDuration() const { return remote_.INTERSTITIAL_ADS_DURATION; }
    int MinPlayCountForInterstitialShow() const { return remote_.MIN_PLAY_COUNT_FOR_INTERSTITAL_SHOW; }
    const IntArray& RateScreenShow() const { return remote_.RATE_SCREEN_SHOW; }
    Constants::DifficultyLevel Difficulty() const { return remote_.DIFFICULTY; }
    int WatchAdsCountForDeathContinue() const { return remote_.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE; }

    // Both records from their files; a missing file leaves a record as it is.
    void LoadData();
    void LoadDefaultData();
    void LoadRemoteConfigsData();
    void SaveDefaultData();
    // Takes freshly fetched values into the held record and writes it.
    void SaveRemoteConfigsData(const RemoteConfigsData& remoteConfigsData);

    void SetSoundOnOff(bool isOn);
    void SetMusicOnOff(bool isOn);
    void SetSwipeSensitivity(int swipeSensitivity);
    void SetControlType(Constants::ControlType controlType);
    void SetCameraHeightOffset(float cameraHeightOffset);
    void SetFirstSettingsShow(bool isShow);
    void SetStartStoryShowed(bool isShow);
    void SetCameraZoom(float zoomValue);
    // Index 0 and 20 are the levels before which the two help screens show; others change nothing.
    void SetHelpScreenShowed(int helpScreenIndex, bool isShow);
    void SetRateUsScreenShowComplete();
    void SetRateScreenShowIndex(int rateScreenShowIndex);

  private:
    // Changes one value of the settings and writes them.
    template <class T> void Set(T DefaultData::*member, T value) {
        data_.*member = value;
        SaveDefaultData();
    }

    DefaultData data_;
    RemoteConfigsData remote_;
};

} // namespace Tarn
