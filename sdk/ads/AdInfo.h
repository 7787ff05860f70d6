// What the mediation tells about one advertisement: where it came from and what it earned.
#pragma once
#include <string>

namespace sdk {

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat; // "INTER", "REWARDED" or "BANNER"
    std::string networkName;
    std::string placement; // as given to the show call; may be empty
    double revenue = 0;    // in US dollars, for this impression
};

// The mediation's answer to the initialisation.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode; // two letters
};

} // namespace sdk
