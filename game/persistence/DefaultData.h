// The settings record: sound, music, camera, controls, seen screens and rating-prompt state.
// The in-class values are those of a new record; SaveLoad writes the first-launch defaults.
#pragma once
#include "game/core/ControlType.h"

namespace Tarn {

class DefaultData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.DefaultData";

    int VERSION = -1;
    bool IS_SOUND_ON = true;
    bool IS_MUSIC_ON = true;
    float CAMERA_ZOOM = -1;
    float CAMERA_HEIGHT_OFFSET = -1;
    Constants::ControlType CONTROL_TYPE = Constants::ControlType::BUTTONS;
    int SWIPE_SENSITIVITY = -1;
    bool IS_FIRST_SETTINGS_SHOWED = false;
    bool IS_START_STORY_SHOWED = false;
    bool IS_HELP_SCREEN_0_SHOWED = false;
    bool IS_HELP_SCREEN_1_SHOWED = false;
    bool IS_ADS_REMOVED = false;
    bool IS_RATE_US_COMPLETE = false;
    int RATE_SCREEN_SHOW_INDEX = -1;

    // In declaration order, which is the order in the file.
    template <class V> static void Members(V& v) {
        v.Member("VERSION", &DefaultData::VERSION);
        v.Member("IS_SOUND_ON", &DefaultData::IS_SOUND_ON);
        v.Member("IS_MUSIC_ON", &DefaultData::IS_MUSIC_ON);
        v.Member("CAMERA_ZOOM", &DefaultData::CAMERA_ZOOM);
        v.Member("CAMERA_HEIGHT_OFFSET", &DefaultData::CAMERA_HEIGHT_OFFSET);
        v.Member("CONTROL_TYPE", &DefaultData::CONTROL_TYPE);
        v.Member("SWIPE_SENSITIVITY", &DefaultData::SWIPE_SENSITIVITY);
        v.Member("IS_FIRST_SETTINGS_SHOWED", &DefaultData::IS_FIRST_SETTINGS_SHOWED);
        v.Member("IS_START_STORY_SHOWED", &DefaultData::IS_START_STORY_SHOWED);
        v.Member("IS_HELP_SCREEN_0_SHOWED", &DefaultData::IS_HELP_SCREEN_0_SHOWED);
        v.Member("IS_HELP_SCREEN_1_SHOWED", &DefaultData::IS_HELP_SCREEN_1_SHOWED);
        v.Member("IS_ADS_REMOVED", &DefaultData::IS_ADS_REMOVED);
        v.Member("IS_RATE_US_COMPLETE", &DefaultData::IS_RATE_US_COMPLETE);
        v.Member("RATE_SCREEN_SHOW_INDEX", &DefaultData::RATE_SCREEN_SHOW_INDEX);
    }

    bool operator==(const DefaultData&) const = default;
};

} // namespace Tarn
