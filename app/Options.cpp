/*
 * Describes the command line to CLI11, lets it parse argv straight into the caller's Options, then
 * checks the combinations that a check on one option cannot see. Fields whose option is absent
 * keep their defaults from Options. The result is an exit code when the program should stop, 2 for
 * bad usage, or nothing when it should go on.
 */
#include "Options.h"

#include "DifficultyNames.h"
#include "game/core/GameConstants.h"

#include <CLI/CLI.hpp>
#include <cmath>

std::optional<int> ParseOptions(int argc, char** argv, Options& o) {
    CLI::App cli{"Norix: run, jump and hide through sixty levels.", "norix"};
    cli.add_flag("--headless", o.headless, "Simulate without a window");
    cli.add_option("--scene", o.scene, "Start in the scene with this index")->check(CLI::Range(0, 1000));
    // Levels count from 0, so the highest index accepted is one below LEVEL_COUNT.
    constexpr int LAST_LEVEL = Constants::GameConstants::LEVEL_COUNT - 1;
    cli.add_option("--level", o.level, "Start straight in this level (0-" + std::to_string(LAST_LEVEL) + ")")
        ->check(CLI::Range(0, LAST_LEVEL));
    cli.add_option("--difficulty", o.difficulty, "Level set for --level")
        ->check(CLI::IsMember(DifficultyNames::All()));
    cli.add_option("--frames", o.frames, "Frames to run (headless default 600)")
        ->check(CLI::Range(0, Options::MAX_FRAMES));
    cli.add_option("--replay", o.replay, "Play back a recorded run; exit 0 when it completes its level");
    cli.add_option("--record", o.record, "Record the played run into this file (with --level)");
    cli.add_option("--route", o.route, "Play a route headless (with --record, to make a replay)");
    cli.add_option("--screenshot", o.screenshot, "Render offscreen and save a PNG");
    cli.add_option("--width", o.width, "Window or screenshot width")->check(CLI::Range(1, 8192));
    cli.add_option("--height", o.height, "Window or screenshot height")->check(CLI::Range(1, 8192));
    cli.add_option("--data-dir", o.dataDir, "Folder for settings, progress and the log");
    cli.add_option("--seed", o.seed, "Seed of the shared random generator");
    cli.add_option("--fixed-dt", o.fixedDt, "Frame time of headless runs in seconds")
        ->check(CLI::Validator(
            [](std::string& text) -> std::string {
                // Not CLI::Range alone: NaN compares false both ways and would pass it.
                float dt = std::strtof(text.c_str(), nullptr);
                // For CLI11 an empty string accepts the value and any other text is the error to
                // report. Text with no leading number reads as 0 here and is refused for lying
                // below 0.001.
                return std::isfinite(dt) && dt >= 0.001f && dt <= 0.5f
                           ? ""
                           : "Value " + text + " not in range [0.001 - 0.5]";
            },
            "FLOAT in [0.001 - 0.5]"));
    cli.add_option("--trace", o.trace, "Print this object's position every 10 frames (headless)");
    cli.add_option("--remote-config", o.remoteConfig,
                   "Fetch the remote configuration from this http(s) URL or JSON file");
    cli.add_flag("--events", o.events, "Print the analytics event log of the data folder");
    cli.add_flag("--benchmark", o.benchmark, "With --replay: print frames, fps, frame times, CPU and memory");
    cli.add_flag("--uncapped", o.uncapped, "Lift the window's 60 fps frame cap");
    cli.add_flag("--offscreen", o.offscreen,
                 "With --replay: draw every frame offscreen instead of in a window");
    cli.add_flag(
        "--paced", o.paced,
        "With --replay and --headless or --offscreen: keep the replay's frame rate as a window does");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first: the handler below
        // would turn a plain --help into exit code 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; the code it returns varies with the kind of error and
        // is dropped for a single 2.
        cli.exit(e);
        return 2;
    }
    // Counts the options instead of comparing values, so that an explicit --width 1280 still
    // differs from the default 1280.
    o.isSizeGiven = cli.count("--width") + cli.count("--height") > 0;
    // Tests whether --level was given, not its value, so level 0 satisfies it.
    if (!o.record.empty() && !o.level && o.route.empty()) {
        std::fprintf(stderr, "norix: --record needs --level or --route\n");
        return 2;
    }
    if ((o.benchmark || o.offscreen) && o.replay.empty()) {
        std::fprintf(stderr, "norix: --benchmark and --offscreen need --replay\n");
        return 2;
    }
    if (o.paced && (o.replay.empty() || (!o.headless && !o.offscreen))) {
        std::fprintf(stderr, "norix: --paced needs --replay with --headless or --offscreen\n");
        return 2;
    }
    return std::nullopt;
}
