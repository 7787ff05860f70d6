/*
 * Builds the configuration in layers, each winning over the one before: member defaults, the JSON
 * file, the environment variable for the key, then the command-line overrides. Get loads on first
 * use and hands out the cached object; Reload drops it, which ends the life of references obtained
 * earlier. A missing file or a value of the wrong type is logged and leaves the default in place.
 */
#include "game/services/ServicesConfig.h"

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <fstream>
#include <memory>

namespace ADS {

namespace {

// A static inside the function is built on the first call, so Get does not depend on the order in
// which static objects are initialized.
std::unique_ptr<ServicesConfig>& Loaded() {
    static std::unique_ptr<ServicesConfig> config;
    return config;
}

void ReadText(const nlohmann::json& section, const char* key, std::string& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else
        engine::Log::Warning("{}: \"{}\" is not a text", ServicesConfig::FILE, key);
}

void ReadBool(const nlohmann::json& section, const char* key, bool& out) {
    auto it = section.find(key);
    if (it == section.end()) return;
    if (it->is_boolean())
        out = it->get<bool>();
    else
        engine::Log::Warning("{}: \"{}\" is not true or false", ServicesConfig::FILE, key);
}

// Returns a reference into `doc` or to a shared empty object, so `doc` must outlive the result.
// Callers can look up keys without first asking whether the section exists.
const nlohmann::json& Section(const nlohmann::json& doc, const char* name) {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = doc.find(name);
    if (it == doc.end()) return empty;
    if (it->is_object()) return *it;
    engine::Log::Warning("{}: \"{}\" is not an object", ServicesConfig::FILE, name);
    return empty;
}

} // namespace

const ServicesConfig& ServicesConfig::Get() {
    auto& config = Loaded();
    if (!config) config = std::make_unique<ServicesConfig>(Load());
    return *config;
}

void ServicesConfig::Reload() {
    Loaded().reset();
}

ServicesConfig ServicesConfig::Load() {
    ServicesConfig c;
    std::string path = engine::ContentPaths::ContentDir() + "/" + FILE;
    std::ifstream in(path);
    // With the last argument false a syntax error yields a discarded value instead of an
    // exception. A missing file becomes an empty object, so it gets the warning below but not the
    // error as well.
    nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json::object();
    if (!in) engine::Log::Warning("{} not found; services run without their configuration", FILE);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Log::Error("{} is not a JSON object; services run without their configuration", FILE);
        doc = nlohmann::json::object();
    }
    const nlohmann::json& ads = Section(doc, "ads");
    ReadText(ads, "sdkKey", c.MaxSdkKey);
    ReadText(ads, "interstitialAdUnitId", c.InterstitialAdUnitId);
    ReadText(ads, "rewardedAdUnitId", c.RewardedAdUnitId);
    ReadText(ads, "bannerAdUnitId", c.BannerAdUnitId);
    c.mediation = Section(ads, "mediation");
    // A variable that is set but empty counts as not set and leaves the key from the file.
    if (const char* key = std::getenv(SDK_KEY_VARIABLE); key && *key) c.MaxSdkKey = key;

    const nlohmann::json& analytics = Section(doc, "analytics");
    ReadBool(analytics, "enabled", c.isAnalyticsOn);
    ReadText(analytics, "collectorUrl", c.analyticsCollectorUrl);
    if (auto it = analytics.find("batchSize"); it != analytics.end()) {
        // Only whole numbers pass: 20 is taken, 20.0 is refused.
        if (it->is_number_integer())
            c.analyticsBatchSize = it->get<int>();
        else
            engine::Log::Warning("{}: \"batchSize\" is not a whole number", FILE);
    }
    ReadBool(Section(doc, "social"), "enabled", c.isSocialOn);
    const nlohmann::json& remote = Section(doc, "remoteConfig");
    ReadText(remote, "source", c.remoteConfigSource);
    if (auto it = remote.find("timeout"); it != remote.end()) {
        if (it->is_number())
            c.remoteConfigTimeout = it->get<float>();
        else
            engine::Log::Warning("{}: \"timeout\" is not a number", FILE);
    }
    if (remoteConfigOverride) c.remoteConfigSource = *remoteConfigOverride;
    // Section returns nothing but objects, so mediation can take a new member here even when the
    // file has no such section.
    if (seedOverride) c.mediation["seed"] = *seedOverride;
    if (autoCloseOverride) c.mediation["autoCloseSeconds"] = *autoCloseOverride;
    return c;
}

} // namespace ADS
