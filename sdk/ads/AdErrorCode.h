// Why a load or a display failed.
#pragma once
#include <optional>
#include <string>

namespace sdk {

// Load reports the codes down to InvalidAdUnit; the two fullscreen ones come from Show.
enum class AdErrorCode {
    Unspecified,
    NoFill,
    NetworkError,
    NetworkTimeout,
    NotInitialized,
    InvalidAdUnit,
    FullscreenAdNotReady,
    FullscreenAdAlreadyShowing,
};

// These strings are also what LoadErrorCodeByName compares with, so changing one changes the
// spelling a configuration must use.
inline const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
    case AdErrorCode::Unspecified:
        return "Unspecified";
    case AdErrorCode::NoFill:
        return "NoFill";
    case AdErrorCode::NetworkError:
        return "NetworkError";
    case AdErrorCode::NetworkTimeout:
        return "NetworkTimeout";
    case AdErrorCode::NotInitialized:
        return "NotInitialized";
    case AdErrorCode::InvalidAdUnit:
        return "InvalidAdUnit";
    case AdErrorCode::FullscreenAdNotReady:
        return "FullscreenAdNotReady";
    case AdErrorCode::FullscreenAdAlreadyShowing:
        return "FullscreenAdAlreadyShowing";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "Unspecified";
}

// The load failure codes a configuration may name; nothing for any other name.
inline std::optional<AdErrorCode> LoadErrorCodeByName(const std::string& name) {
    // The other four codes, raised by the mediation's own checks, are refused here: "NoFill" gives
    // NoFill, while "NotInitialized" or "nofill" gives nothing.
    for (AdErrorCode code : {AdErrorCode::Unspecified, AdErrorCode::NoFill, AdErrorCode::NetworkError,
                             AdErrorCode::NetworkTimeout})
        if (name == AdErrorCodeName(code)) return code;
    return std::nullopt;
}

} // namespace sdk
