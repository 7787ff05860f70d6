/*
 * Runs a chain of asynchronous steps: registering the defaults leads to a fetch, a successful
 * fetch to activation, and activation to LoadData, which checks each value and saves the record.
 * Each step is started from the callback of the one before, so their order needs no waiting or
 * polling. The callbacks hold a reference to the object and test it before use, because it may be
 * gone when the service answers. Whatever goes wrong on the way ends in a log line and leaves the
 * stored settings in use.
 */
#include "game/services/FirebaseRemote.h"

#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/DifficultyLevel.h"
#include "game/core/RCParameters.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/RemoteConfigsData.h"
#include "game/services/ServicesConfig.h"
#include "sdk/remoteconfig/RemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace FirebaseGame {

namespace {

// Gives the time in UTC, not local time. gmtime_r fills the caller's own tm rather than a shared
// static one, and the result, such as "2020-01-31 08:05:09", takes 20 of the 32 characters with
// its terminator.
std::string TimeText(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// A value the server did not set reads as the service's static 0; it is not taken as a setting.
bool IsSetRemotely(const char* key) {
    if (sdk::RemoteConfig::GetValue(key).Source() != sdk::ValueSource::StaticValue) return true;
    engine::Log::Info("Remote config: {} is not set; the stored value stands", key);
    return false;
}

} // namespace

void FirebaseRemote::InitializeRemoteConfig() {
    std::map<std::string, nlohmann::json> defaults = {{"config_test_string", "default local string"},
                                                      {"config_test_int", 1},
                                                      {"config_test_float", 1.0},
                                                      {"config_test_bool", false}};
    engine::Ref<FirebaseRemote> self = this;
    sdk::RemoteConfig::SetDefaultsAsync(defaults).ContinueWith([self](const sdk::Task<bool>&) {
        if (!self) return;
        engine::Log::Info("RemoteConfig configured and ready!");
        // Set before the fetch starts, so it says nothing about whether server values have
        // arrived.
        self->isRemoteConfigReady = true;
        self->FetchDataAsync();
    });
}

sdk::Task<bool> FirebaseRemote::FetchDataAsync() {
    const ADS::ServicesConfig& config = ADS::ServicesConfig::Get();
    // Source and timeout go in before FetchAsync, so that this very fetch runs with them.
    sdk::RemoteConfig::SetSource(config.remoteConfigSource);
    sdk::RemoteConfig::SetFetchTimeout(config.remoteConfigTimeout);
    engine::Ref<FirebaseRemote> self = this;
    sdk::Task<bool> fetch = sdk::RemoteConfig::FetchAsync(std::chrono::seconds(0));
    fetch.ContinueWith([self](const sdk::Task<bool>& task) {
        if (self) self->FetchComplete(task);
    });
    // The caller gets the fetch itself, not its continuation: when this task is done, activation
    // and LoadData may still be to come.
    return fetch;
}

// The state of the task only picks a log line. What happens next depends on the status the service
// reports in Info, and only Success goes on to load anything.
void FirebaseRemote::FetchComplete(const sdk::Task<bool>& fetchTask) {
    if (fetchTask.IsCanceled())
        engine::Log::Info("RC Fetch canceled.");
    else if (fetchTask.IsFaulted()) {
        engine::Log::Info("RC Fetch encountered an error.");
        engine::Log::Warning("Remote config: {}", fetchTask.Error());
    } else if (fetchTask.IsCompleted())
        engine::Log::Info("RC Fetch completed successfully!");

    sdk::ConfigInfo info = sdk::RemoteConfig::Info();
    switch (info.lastFetchStatus) {
    case sdk::LastFetchStatus::Success: {
        engine::Ref<FirebaseRemote> self = this;
        // The info is captured by value because the local is gone when the callback runs. Loading
        // waits for activation, since fetched values become readable only then.
        sdk::RemoteConfig::ActivateAsync().ContinueWith([self, info](const sdk::Task<bool>&) {
            if (!self) return;
            engine::Log::Info("Remote data loaded and ready (last fetch time {}).", TimeText(info.fetchTime));
            self->LoadData();
        });
        break;
    }
    case sdk::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == sdk::FetchFailureReason::Throttled)
            engine::Log::Info("RC Fetch throttled until {}", TimeText(info.throttledEndTime));
        else if (info.lastFetchFailureReason == sdk::FetchFailureReason::Error)
            engine::Log::Info("RC Fetch failed for unknown reason");
        break;
    case sdk::LastFetchStatus::Pending:
        engine::Log::Info("RC Latest Fetch call still pending.");
        break;
    }
}

// Leaves `value` untouched on every refusal, so callers pass in the stored setting and may ignore
// the result. With a ceiling of 100, 250 is stored as 100, 0 is accepted as it is, and -1 is
// refused.
bool FirebaseRemote::ReadCount(const char* key, long long max, int& value) {
    if (!IsSetRemotely(key)) return false;
    long long v = 0;
    try {
        // The conversion throws when the text on the server is not a number; caught here, it costs
        // this one value and not the rest of the load.
        v = sdk::RemoteConfig::GetValue(key).LongValue();
    } catch (const std::exception& e) {
        engine::Log::Warning("REMOTE CONFIGS EXEPTION: {}; {} stays {}", e.what(), key, value);
        return false;
    }
    if (v < 0) {
        engine::Log::Warning("Remote config: {} = {} is negative; {} stays {}", key, v, key, value);
        return false;
    }
    if (v > max) engine::Log::Warning("Remote config: {} = {} is above {}; {} taken", key, v, max, max);
    // By now v is not negative, and the largest ceiling in use is 100000, so the cast to int loses
    // nothing.
    value = static_cast<int>(std::min(v, max));
    return true;
}

// Compares the text with both the name and the number of each enumeration entry. The match is
// exact, so different case or added blanks are refused, and NONE is skipped so that neither of its
// spellings can be chosen remotely.
bool FirebaseRemote::ReadDifficulty(Tarn::RemoteConfigsData& record) {
    using D = Constants::DifficultyLevel;
    const char* key = Constants::RCParameters::DIFFICULTY;
    if (!IsSetRemotely(key)) return false;
    sdk::ConfigValue value = sdk::RemoteConfig::GetValue(key);
    std::string text = value.StringValue();
    // The integer value of the difficulty, or, as designers also write it, its name.
    for (auto& [level, name] : engine::EnumInfo<D>::Entries())
        if (level != D::NONE && (text == name || text == std::to_string(static_cast<int>(level)))) {
            record.DIFFICULTY = level;
            return true;
        }
    engine::Log::Warning("Remote config: {} = {} is not a difficulty; {} stays", key, text,
                         engine::EnumName(record.DIFFICULTY));
    return false;
}

void FirebaseRemote::LoadData() {
    using P = Constants::RCParameters;
    auto* settings = Tarn::DefaultDataControl::Instance();
    // A copy: nothing reaches the live record or the file unless it is whole.
    Tarn::RemoteConfigsData record = settings->RemoteConfigs();
    ReadCount(P::INTERSTITIAL_ADS_DURATION, MAX_INTERSTITIAL_ADS_DURATION, record.INTERSTITIAL_ADS_DURATION);

    // The numbers are reached through a pointer, so copying the record need not copy them; they
    // are edited in a fresh vector instead. A null or wrongly sized array is replaced by the
    // default before the indexing below.
    Tarn::IntArray stored = record.RATE_SCREEN_SHOW;
    std::vector<int> rate = stored && stored->size() == Tarn::RemoteConfigsData::RATE_SCREEN_SHOW_COUNT
                                ? std::vector<int>(stored->begin(), stored->end())
                                : std::vector<int>(*Tarn::RemoteConfigsData::DefaultRateScreenShow());
    ReadCount(P::RATE_SCREEN_SHOW_0, MAX_PLAY_COUNT, rate[0]);
    ReadCount(P::RATE_SCREEN_SHOW_1, MAX_PLAY_COUNT, rate[1]);
    ReadCount(P::RATE_SCREEN_SHOW_2, MAX_PLAY_COUNT, rate[2]);
    // Each entry is accepted or refused on its own: with {3, 10, 20} stored and only the second
    // set to 15 on the server, the result is {3, 15, 20}.
    record.RATE_SCREEN_SHOW = Tarn::MakeIntArray({rate[0], rate[1], rate[2]});

    ReadDifficulty(record);
    ReadCount(P::WATCH_ADS_COUNT_FOR_DEATH_CONTINUE, MAX_WATCH_ADS_COUNT,
              record.WATCH_ADS_COUNT_FOR_DEATH_CONTINUE);
    engine::Log::Info("REMOTE CONFIGS DATA LOADED!");
    settings->SaveRemoteConfigsData(record);
}

} // namespace FirebaseGame
