// The settings record: sound, music, camera, controls, seen screens and rating-prompt state.
// The in-class values are those of a first launch; -1 in a stored file marks a value never set.
#pragma once
#include "game/core/ControlType.h"
#include "game/core/GameConstants.h"

namespace Tarn {

class DefaultData {
  public:
    static constexpr const char* NRBF_NAME = "Tarn.DefaultData";

    int VERSION = 0;
    bool IS_SOUND_ON = true;
    bool IS_MUSIC_ON = true;
    float CAMERA_ZOOM = Constants::GameConstants::CAMERA_ZOOM_DEFAULT; // CAMERA_ZOOM_MIN ... _MAX
    float CAMERA_HEIGHT_OFFSET = 0;                                    // CAMERA_HEIGHT_OFFSET_MIN ... _MAX
    Constants::ControlType CONTROL_TYPE = Constants::ControlType::BUTTONS;
    int SWIPE_SENSITIVITY = Constants::GameConstants::SWIPE_SENSITIVITY_DEFAULT; // 15 (most sensitive) ... 75
    bool IS_FIRST_SETTINGS_SHOWED = false;
    bool IS_START_STORY_SHOWED = false;
    bool IS_HELP_SCREEN_0_SHOWED = false;
    bool IS_HELP_SCREEN_1_SHOWED = false;
    bool IS_ADS_REMOVED = false;
    bool IS_RATE_US_COMPLETE = false;
    int RATE_SCREEN_SHOW_INDEX = 0; // the entry of the remote RATE_SCREEN_SHOW that is the next prompt's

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

    // Brings loaded values into their ranges (see RecordRepair); true when one changed.
    bool Repair();

    bool operator==(const DefaultData&) const = default;
};

} // namespace Tarn
