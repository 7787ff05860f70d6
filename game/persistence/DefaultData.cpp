/*
 * Passes the loaded numbers and the control type through one RecordRepair, whose outcome is the
 * return value; the boolean flags are not checked.
 */
#include "game/persistence/DefaultData.h"

#include "game/persistence/RecordRepair.h"
#include "game/persistence/RemoteConfigsData.h"

#include <limits>

namespace Tarn {

bool DefaultData::Repair() {
    using Constants::GameConstants;
    // A freshly constructed record supplies the fallbacks, so they stay equal to the in-class
    // values.
    const DefaultData d;
    RecordRepair r(NRBF_NAME);
    r.Unset("VERSION", VERSION, d.VERSION);
    r.Range("VERSION", VERSION, 0, std::numeric_limits<int>::max(), d.VERSION);
    r.Range("CAMERA_ZOOM", CAMERA_ZOOM, GameConstants::CAMERA_ZOOM_MIN, GameConstants::CAMERA_ZOOM_MAX,
            d.CAMERA_ZOOM);
    r.Range("CAMERA_HEIGHT_OFFSET", CAMERA_HEIGHT_OFFSET, GameConstants::CAMERA_HEIGHT_OFFSET_MIN,
            GameConstants::CAMERA_HEIGHT_OFFSET_MAX, d.CAMERA_HEIGHT_OFFSET);
    r.Enum("CONTROL_TYPE", CONTROL_TYPE, d.CONTROL_TYPE);
    // A smaller number is more sensitive, so the HIGH constant is the lower bound, 15, and LOW the
    // upper, 75.
    r.Range("SWIPE_SENSITIVITY", SWIPE_SENSITIVITY, GameConstants::SWIPE_SENSITIVITY_HIGH_VALUE,
            GameConstants::SWIPE_SENSITIVITY_LOW_VALUE, d.SWIPE_SENSITIVITY);
    r.Unset("RATE_SCREEN_SHOW_INDEX", RATE_SCREEN_SHOW_INDEX, d.RATE_SCREEN_SHOW_INDEX);
    r.Range("RATE_SCREEN_SHOW_INDEX", RATE_SCREEN_SHOW_INDEX, 0,
            static_cast<int>(RemoteConfigsData::RATE_SCREEN_SHOW_COUNT) - 1, d.RATE_SCREEN_SHOW_INDEX);
    return r.repaired();
}

} // namespace Tarn
