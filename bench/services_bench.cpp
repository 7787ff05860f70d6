// Analytics: one event written into the event log, with and without parameters (goal: well under a
// frame, 2 ms, on the device's disk, since the game logs at level starts, deaths and completions).
#include "engine/storage/DataPath.h"
#include "sdk/analytics/Analytics.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A data folder of its own, under $NORIX_BENCH_DIR when set, so the write can be timed on the disk of
// interest.
class EventLogFolder {
  public:
    EventLogFolder() {
        const char* base = std::getenv("NORIX_BENCH_DIR");
        std::string pattern =
            (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
             "norix-bench-XXXXXX")
                .string();
        path_ = mkdtemp(pattern.data());
        engine::DataPath::Set(path_);
        sdk::Analytics::Reset();
        sdk::Analytics::SetAnalyticsCollectionEnabled(true);
    }
    ~EventLogFolder() {
        sdk::Analytics::Reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

  private:
    std::string path_;
};

void BM_LogEvent(benchmark::State& state) {
    EventLogFolder folder;
    for (auto _ : state)
        sdk::Analytics::LogEvent("t_death_NORMAL_07");
}
BENCHMARK(BM_LogEvent)->Unit(benchmark::kMicrosecond);

void BM_LogEventWithParameters(benchmark::State& state) {
    EventLogFolder folder;
    std::vector<sdk::AnalyticsParameter> parameters = {{"ad_platform", std::string("AppLovin")},
                                                       {"ad_source", std::string("House Network")},
                                                       {"ad_unit_name", std::string("2aabfe228f219e9c")},
                                                       {"ad_format", std::string("REWARDED")},
                                                       {"value", 0.025},
                                                       {"currency", std::string("USD")}};
    for (auto _ : state)
        sdk::Analytics::LogEvent("ad_impression", parameters);
}
BENCHMARK(BM_LogEventWithParameters)->Unit(benchmark::kMicrosecond);

} // namespace
