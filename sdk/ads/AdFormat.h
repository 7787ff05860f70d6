// The three advertisement formats the mediation serves.
#pragma once

namespace sdk {

enum class AdFormat { Interstitial, Rewarded, Banner };

// The format's name in ad information: "INTER", "REWARDED", "BANNER".
inline const char* AdFormatLabel(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    case AdFormat::Banner:
        return "BANNER";
    }
    return "";
}

} // namespace sdk
