// Fetches the remote configuration once per run, after the analytics service has come up, stores the
// values into the remote-configuration record and has them applied to the live settings at once.
// Each value is checked before it is taken: a value of the wrong type, out of its range, or not set
// on the server is refused with one log line and the stored value stands; a count or duration
// beyond its ceiling is clamped. The record is written only whole.
#pragma once
#include "game/core/Singleton.h"
#include "sdk/core/Task.h"

namespace Tarn {
class RemoteConfigsData;
}

namespace FirebaseGame {

class FirebaseRemote : public Game::Singleton<FirebaseRemote> {
  public:
    static constexpr long long MAX_INTERSTITIAL_ADS_DURATION = 3600; // seconds
    static constexpr long long MAX_PLAY_COUNT = 100000;
    static constexpr long long MAX_WATCH_ADS_COUNT = 100;

    bool isRemoteConfigReady = false; // the defaults are registered with the service

    void InitializeRemoteConfig();
    sdk::Task<bool> FetchDataAsync();
    void FetchComplete(const sdk::Task<bool>& fetchTask);
    void LoadData();

  private:
    // Reads one count into `value`; false (logged) when refused.
    static bool ReadCount(const char* key, long long max, int& value);
    static bool ReadDifficulty(Tarn::RemoteConfigsData& record);
};

} // namespace FirebaseGame
