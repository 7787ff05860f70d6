// Record files: reading and decoding all four at launch (goal: under 100 µs), and one atomic save
// of the progress file including its flush to the disk.
#include "engine/storage/DataPath.h"
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/NrbfRecordWriter.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/RemoteConfigsData.h"
#include "game/persistence/SaveLoad.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using namespace Tarn;

// A data folder of its own holding the four files as a first launch writes them. The folder sits
// under $NORIX_BENCH_DIR when set, so the save can be timed on the disk of interest.
class BenchFolder {
  public:
    BenchFolder() {
        const char* base = std::getenv("NORIX_BENCH_DIR");
        std::string pattern =
            (std::filesystem::path(base ? base : std::filesystem::temp_directory_path().string()) /
             "norix-bench-XXXXXX")
                .string();
        path_ = mkdtemp(pattern.data());
        engine::DataPath::Set(path_);
        SaveLoad::SaveData(DefaultData{}, FileNames::DEFAULT_DATA_SAVE_FILE_NAME);
        SaveLoad::SaveData(PlayerData{12, 250, 31}, FileNames::PLAYER_DATA_NAME);
        SaveLoad::SaveData(ButtonPosititonsData{}, FileNames::BUTTON_POSITIONS_DATA_NAME);
        RemoteConfigsData remote;
        remote.RATE_SCREEN_SHOW = MakeIntArray({5, 20, 35});
        SaveLoad::SaveData(remote, FileNames::REMOTE_CONFIGS_DATA_NAME);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }

  private:
    std::string path_;
};

void BM_ReadAllFourFiles(benchmark::State& state) {
    BenchFolder folder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SaveLoad::LoadData<DefaultData>(FileNames::DEFAULT_DATA_SAVE_FILE_NAME));
        benchmark::DoNotOptimize(SaveLoad::LoadData<PlayerData>(FileNames::PLAYER_DATA_NAME));
        benchmark::DoNotOptimize(
            SaveLoad::LoadData<ButtonPosititonsData>(FileNames::BUTTON_POSITIONS_DATA_NAME));
        benchmark::DoNotOptimize(SaveLoad::LoadData<RemoteConfigsData>(FileNames::REMOTE_CONFIGS_DATA_NAME));
    }
}
BENCHMARK(BM_ReadAllFourFiles)->Unit(benchmark::kMicrosecond);

// The decoding share of the above, from memory.
void BM_ParseAllFour(benchmark::State& state) {
    const auto settings = NrbfRecordWriter::Write(DefaultData{});
    const auto progress = NrbfRecordWriter::Write(PlayerData{12, 250, 31});
    const auto buttons = NrbfRecordWriter::Write(ButtonPosititonsData{});
    RemoteConfigsData remote;
    remote.RATE_SCREEN_SHOW = MakeIntArray({5, 20, 35});
    const auto remoteBytes = NrbfRecordWriter::Write(remote);
    for (auto _ : state) {
        benchmark::DoNotOptimize(NrbfRecordReader::Read<DefaultData>(settings));
        benchmark::DoNotOptimize(NrbfRecordReader::Read<PlayerData>(progress));
        benchmark::DoNotOptimize(NrbfRecordReader::Read<ButtonPosititonsData>(buttons));
        benchmark::DoNotOptimize(NrbfRecordReader::Read<RemoteConfigsData>(remoteBytes));
    }
}
BENCHMARK(BM_ParseAllFour)->Unit(benchmark::kMicrosecond);

// Temporary file, write, fsync, backup link, rename, folder fsync: what every progress change costs.
void BM_AtomicSaveProgress(benchmark::State& state) {
    BenchFolder folder;
    PlayerData progress{12, 250, 31};
    for (auto _ : state) {
        ++progress.TOTAL_PLAY;
        SaveLoad::SaveData(progress, FileNames::PLAYER_DATA_NAME);
    }
}
BENCHMARK(BM_AtomicSaveProgress)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
