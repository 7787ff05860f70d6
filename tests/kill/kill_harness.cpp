// Kills headless replays of a level with SIGKILL at random moments (most of them around the level's
// end, where the completion is saved) and checks after each kill that every record file reads and
// that the progress never goes backwards or loses gold: a completed level and its gold are stored
// together or not at all. Runs go into one data folder until one completes the level; the next run
// starts a fresh folder, so that every completion is the first one (a replayed level pays no gold).
//
//   norix_kill_harness --norix build/bin/norix --replay "content/replays/Normal/Level 00.replay"
//                      [--kills 300] [--seed S]
#include "game/persistence/ButtonPosititonsData.h"
#include "game/persistence/DefaultData.h"
#include "game/persistence/NrbfError.h"
#include "game/persistence/NrbfRecordReader.h"
#include "game/persistence/PlayerData.h"
#include "game/persistence/RemoteConfigsData.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Args {
    std::string norix, replay;
    int kills = 300;
    unsigned seed = std::random_device{}();
};

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: norix_kill_harness --norix PATH --replay FILE [--kills N] [--seed S]\n");
    std::exit(2);
}

Args Parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string key = argv[i], value = argv[i + 1];
        if (key == "--norix")
            a.norix = value;
        else if (key == "--replay")
            a.replay = value;
        else if (key == "--kills")
            a.kills = std::stoi(value);
        else if (key == "--seed")
            a.seed = static_cast<unsigned>(std::stoul(value));
        else
            Usage();
    }
    if (a.norix.empty() || a.replay.empty() || a.kills < 0) Usage();
    return a;
}

pid_t Start(const Args& a, const std::string& dataDir) {
    pid_t pid = fork();
    if (pid == 0) {
        int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        execl(a.norix.c_str(), a.norix.c_str(), "--headless", "--replay", a.replay.c_str(), "--data-dir",
              dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

int Wait(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A record file as the game would find it: the main file, which a crash must never leave torn.
template <class T> std::optional<T> Stored(const fs::path& dir, const char* name, std::string& problem) {
    const fs::path path = dir / (std::string(name) + ".dat");
    if (!fs::exists(path)) {
        problem = path.string() + " is missing";
        return std::nullopt;
    }
    try {
        return Tarn::NrbfRecordReader::Read<T>(Bytes(path));
    } catch (const Tarn::NrbfError& e) {
        problem = path.string() + " does not read: " + e.what();
        return std::nullopt;
    }
}

} // namespace

int main(int argc, char** argv) {
    const Args args = Parse(argc, argv);
    std::mt19937 random(args.seed);
    std::string pattern = (fs::temp_directory_path() / "norix-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 1;
    const fs::path root = pattern;
    auto fail = [&](const std::string& what) {
        std::fprintf(stderr, "norix_kill_harness (seed %u): %s\n", args.seed, what.c_str());
        std::fprintf(stderr, "data folder kept at %s\n", (root / "data").c_str());
        return 1;
    };

    // Whole runs on scratch folders: how long a run takes and the gold one completion earns.
    long runMicros = 0;
    int goldPerCompletion = 0;
    for (int i = 0; i < 3; ++i) {
        const fs::path scratch = root / ("scratch" + std::to_string(i));
        const auto before = Clock::now();
        const int whole = Wait(Start(args, scratch.string()));
        const long micros =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - before).count();
        runMicros = i == 0 ? micros : std::min(runMicros, micros);
        if (!WIFEXITED(whole) || WEXITSTATUS(whole) != 0)
            return fail("the replay does not complete uninterrupted");
        std::string problem;
        auto first = Stored<Tarn::PlayerData>(scratch, "plyr", problem);
        if (!first) return fail(problem);
        goldPerCompletion = first->TOTAL_GOLDS;
    }
    if (goldPerCompletion <= 0) return fail("the replay's level pays no gold, so lost gold would not show");
    std::string problem;

    const fs::path data = root / "data";
    Tarn::PlayerData last{0, 0, 0};
    int completedRuns = 0, killed = 0;
    // The moment the level completes, followed as runs end before or after their kill: two kills in
    // three land close around it, where the completion is saved, the others anywhere in the run.
    double end = static_cast<double>(runMicros);
    for (int i = 0; i < args.kills; ++i) {
        std::uniform_real_distribution<double> nearEnd(0.85 * end, 1.1 * end), anywhere(0, end);
        const double at = random() % 3 ? nearEnd(random) : anywhere(random);
        pid_t pid = Start(args, data.string());
        ::usleep(static_cast<useconds_t>(at));
        ::kill(pid, SIGKILL);
        const int status = Wait(pid);
        const bool late = at > 0.85 * end;
        if (WIFSIGNALED(status)) {
            ++killed;
            if (late) end *= 1.02;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++completedRuns;
            end *= 0.97;
        } else if (WIFEXITED(status)) {
            return fail("a run ended with exit code " + std::to_string(WEXITSTATUS(status)));
        }

        if (!fs::exists(data / "plyr.dat")) continue; // killed before the first save of all
        auto player = Stored<Tarn::PlayerData>(data, "plyr", problem);
        if (!player) return fail(problem);
        for (const char* name : {"dflt", "btnpstns", "rmtcnfgs"}) {
            bool ok = name == std::string("dflt") ? Stored<Tarn::DefaultData>(data, name, problem).has_value()
                      : name == std::string("btnpstns")
                          ? Stored<Tarn::ButtonPosititonsData>(data, name, problem).has_value()
                          : Stored<Tarn::RemoteConfigsData>(data, name, problem).has_value();
            if (!ok && fs::exists(data / (std::string(name) + ".dat"))) return fail(problem);
        }
        const Tarn::PlayerData& p = *player;
        const std::string seen = "level " + std::to_string(p.CURRENT_LEVEL) + ", gold " +
                                 std::to_string(p.TOTAL_GOLDS) + ", plays " + std::to_string(p.TOTAL_PLAY) +
                                 " after level " + std::to_string(last.CURRENT_LEVEL) + ", gold " +
                                 std::to_string(last.TOTAL_GOLDS);
        if (p.CURRENT_LEVEL < last.CURRENT_LEVEL || p.TOTAL_GOLDS < last.TOTAL_GOLDS ||
            p.TOTAL_PLAY < last.TOTAL_PLAY)
            return fail("progress went backwards: " + seen);
        // Each completion pays the level's gold with the frontier: never one without the other.
        if (p.TOTAL_GOLDS % goldPerCompletion != 0 || (p.CURRENT_LEVEL > 0) != (p.TOTAL_GOLDS > 0))
            return fail("a completion was stored without its gold: " + seen);
        last = p;
        if (WIFEXITED(status)) {
            if (p.CURRENT_LEVEL != 1 || p.TOTAL_GOLDS != goldPerCompletion)
                return fail("a completed run did not store its completion: " + seen);
            fs::remove_all(data);
            last = Tarn::PlayerData{0, 0, 0};
        }
    }
    std::printf("%d runs (%d killed, %d completed their level), seed %u: every record file read and "
                "progress never went back or lost gold\n",
                args.kills, killed, completedRuns, args.seed);
    fs::remove_all(root);
    return 0;
}
