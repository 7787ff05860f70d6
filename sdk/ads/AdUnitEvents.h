// The callbacks of one format, registered by the game before it loads. Each runs on the main thread,
// in a later frame than the call that caused it. An empty callback is skipped.
#pragma once
#include "sdk/ads/AdErrorCode.h"
#include "sdk/ads/AdInfo.h"

#include <functional>
#include <string>

namespace sdk {

struct AdUnitEvents {
    std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
    std::function<void(const std::string& unit, AdErrorCode)> onLoadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onDisplayed;
    std::function<void(const std::string& unit, AdErrorCode, const AdInfo&)> onDisplayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> onClicked;
    std::function<void(const std::string& unit, const AdInfo&)> onHidden;
    std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
    // Rewarded only: the user watched to the end of the countdown.
    std::function<void(const std::string& unit, const AdInfo&)> onRewardReceived;
};

} // namespace sdk
