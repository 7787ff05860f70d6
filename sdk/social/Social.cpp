/*
 * Keeps one process-wide state record and delivers both callbacks through the main-thread queue
 * instead of calling them directly. Each queued task carries the generation that was current when
 * it was posted; Reset raises that number, so tasks still waiting find a mismatch and do nothing.
 * ActivateApp and CoverGame take effect only after a queued Init task has run with the service
 * enabled.
 */
#include "sdk/social/Social.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Prefs.h"

#include <chrono>
#include <ctime>

namespace sdk {

namespace {

struct State {
    bool enabled = true;
    bool initialized = false;
    bool covered = false;
    unsigned generation = 0;
    std::function<void(bool)> onHideGame;
};

State& TheState() {
    static State state;
    return state;
}

std::string UtcNow() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

} // namespace

bool Social::IsInitialized() {
    return TheState().initialized;
}

void Social::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) {
    State& s = TheState();
    s.onHideGame = std::move(onHideGame);
    unsigned generation = s.generation;
    engine::MainThread::Post([complete = std::move(onInitComplete), generation] {
        State& s = TheState();
        if (generation != s.generation) return;
        // Read when the task runs, so switching the service off between Init and this point still
        // prevents initialising.
        if (s.enabled) s.initialized = true;
        if (complete) complete();
    });
}

void Social::ActivateApp() {
    if (!IsInitialized()) {
        engine::Log::Warning("Social: app activation before initialisation ignored");
        return;
    }
    engine::Prefs::SetInt(ACTIVATIONS_KEY, engine::Prefs::GetInt(ACTIVATIONS_KEY) + 1);
    engine::Prefs::SetString(LAST_ACTIVATION_KEY, UtcNow());
}

void Social::CoverGame(bool covered) {
    State& s = TheState();
    if (!s.initialized || s.covered == covered) return;
    s.covered = covered;
    unsigned generation = s.generation;
    engine::MainThread::Post([covered, generation] {
        State& s = TheState();
        if (generation == s.generation && s.onHideGame) s.onHideGame(!covered);
    });
}

void Social::SetServiceEnabled(bool enabled) {
    TheState().enabled = enabled;
}

void Social::Reset() {
    State& s = TheState();
    // The counter must survive the wipe: restarting at 0 would let a task posted at generation 0
    // match again.
    unsigned generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

} // namespace sdk
