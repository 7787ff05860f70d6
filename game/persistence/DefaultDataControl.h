// Owner of the device settings and of the last known remote configuration, loaded from their record
// files by SaveLoad at launch. A plain assignment to a property does not save; the Set operations
// change one value and write the settings file at once.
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
    DefaultData DEFAULT_DATA;
    int Version = 0;
    bool IsSoundOn = false;
    bool IsMusicOn = false;
    float CameraZoom = 0;
    float CameraHeightOffset = 0; // -1.5 ... 1.5
    Constants::ControlType Control_Type = Constants::ControlType::BUTTONS;
    int SwipeSensitivity = 0; // threshold, 15 (most sensitive) ... 75
    bool IsFirstSettingsShowed = false;
    bool IsStartStoryShowed = false;
    bool IsHelpScreen_0_Showed = false;
    bool IsHelpScreen_1_Showed = false;
    bool IsAdsRemoved = false;
    bool IsRateUsComplete = false;
    int RateScreenShowIndex = 0; // the entry of RateScreenShow that is the next prompt's play count

    RemoteConfigsData REMOTE_CONFIGS_DATA;
    int InterstitialAdsDuration = 0; // seconds
    int MinPlayCountForInterstitialShow = 0;
    IntArray RateScreenShow; // the same array as REMOTE_CONFIGS_DATA's
    Constants::DifficultyLevel Difficulty = Constants::DifficultyLevel::NONE;
    int WatchAdsCountForDeathContinue = 0;

    // Not stored: the coming game scene is a fresh start of the level, not a restart after death.
    bool IsLevelFirstStart = true;

    static void Describe(engine::TypeBuilder<DefaultDataControl>& b);

    void LoadData();
    void LoadDefaultData();
    void LoadRemoteConfigsData();
    void SaveDefaultData();
    // Takes freshly fetched values into the held record, writes it and applies it to the properties.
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
    void ApplyRemoteConfigs();
};

} // namespace Tarn
