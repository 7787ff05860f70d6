/*
 * Turns the mediation's JSON object into a settings struct. FromJson starts from the defaults and
 * walks the keys, handing each known value to ReadNumber or ReadText; these write their output
 * only on success, so a refused value leaves the default standing. A refusal is logged and the
 * walk goes on, so one bad entry doesn't cost the others.
 */
#include "sdk/ads/AdMediationConfig.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sdk {

namespace {

bool ReadNumber(const nlohmann::json& value, const std::string& key, double min, double max, double& out) {
    // A NaN would pass both range tests below and std::clamp unchanged, so it is refused along
    // with infinities.
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        engine::Log::Warning("Ad mediation config: \"{}\" is not a number; default kept", key);
        return false;
    }
    double v = value.get<double>();
    // Only warns; the value is still used after clamping: a fillRate of 1.5 becomes 1.
    if (v < min || v > max)
        engine::Log::Warning("Ad mediation config: \"{}\" clamped to [{}, {}]", key, min, max);
    out = std::clamp(v, min, max);
    return true;
}

bool ReadText(const nlohmann::json& value, const std::string& key, std::string& out) {
    if (!value.is_string()) {
        engine::Log::Warning("Ad mediation config: \"{}\" is not a text; default kept", key);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

} // namespace

AdMediationConfig AdMediationConfig::FromJson(const nlohmann::json& json) {
    AdMediationConfig c;
    if (!json.is_object()) {
        // Null yields the defaults without a warning, other non-objects with one.
        if (!json.is_null()) engine::Log::Warning("Ad mediation config is not an object; defaults used");
        return c;
    }
    for (auto& [key, value] : json.items()) {
        double n = 0;
        std::string text;
        if (key == "fillRate") {
            if (ReadNumber(value, key, 0, 1, n)) c.fillRate = static_cast<float>(n);
        } else if (key == "loadLatency") {
            if (ReadNumber(value, key, 0, 60, n)) c.loadLatency = static_cast<float>(n);
        } else if (key == "rewardedSeconds") {
            if (ReadNumber(value, key, 0, 120, n)) c.rewardedSeconds = static_cast<float>(n);
        } else if (key == "interstitialRevenue") {
            if (ReadNumber(value, key, 0, 1000, n)) c.interstitialRevenue = n;
        } else if (key == "rewardedRevenue") {
            if (ReadNumber(value, key, 0, 1000, n)) c.rewardedRevenue = n;
        } else if (key == "bannerRevenue") {
            if (ReadNumber(value, key, 0, 1000, n)) c.bannerRevenue = n;
        } else if (key == "rewardCallbacks") {
            // The cast truncates, so 1.9 gives 1.
            if (ReadNumber(value, key, 0, 2, n)) c.rewardCallbacks = static_cast<int>(n);
        } else if (key == "autoCloseSeconds") {
            // Anything below -1 clamps to -1, which is still negative and so still leaves closing
            // to the user.
            if (ReadNumber(value, key, -1, 3600, n)) c.autoCloseSeconds = static_cast<float>(n);
        } else if (key == "seed") {
            // The upper limit lies below 2^53, so whole seeds in range survive the trip through
            // double exactly.
            if (ReadNumber(value, key, 0, 9e15, n)) c.seed = static_cast<uint64_t>(n);
        } else if (key == "networkName") {
            if (ReadText(value, key, text)) c.networkName = text;
        } else if (key == "countryCode") {
            if (ReadText(value, key, text)) c.countryCode = text;
        } else if (key == "failureCode") {
            // ReadText has already warned, so the lookup is skipped to avoid a second message.
            if (!ReadText(value, key, text)) continue;
            if (auto code = LoadErrorCodeByName(text))
                c.failureCode = *code;
            else
                engine::Log::Warning("Ad mediation config: unknown failure code \"{}\"; default kept", text);
        } else {
            engine::Log::Warning("Ad mediation config: unknown key \"{}\" ignored", key);
        }
    }
    return c;
}

} // namespace sdk
