#include "App.h"

#include "BenchmarkReport.h"
#include "DifficultyNames.h"
#include "RecordingInputSource.h"
#include "RouteInputSource.h"
#include "StateDigest.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/FramePacer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/input/SdlInputSource.h"
#include "engine/storage/DataPath.h"
#include "engine/storage/Prefs.h"
#include "game/GameTypes.h"
#include "game/core/Scenes.h"
#include "game/level/LevelCreator.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/persistence/SaveLoad.h"
#include "game/services/ServicesConfig.h"
#include "game/ui/PanelUp.h"
#include "sandbox/SandboxTypes.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/remoteconfig/RemoteConfig.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <spdlog/fmt/fmt.h>
#include <sstream>
#include <thread>
#include <unistd.h>

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
    runtime_.reset();
    // A fetch still running ends within its timeout; it must not outlive the program's state.
    sdk::RemoteConfig::Reset();
    sdk::Analytics::Reset();
    display_.reset();
    if (!temporaryDataDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(temporaryDataDir_, ec);
    }
}

bool App::Boot() {
    Game::RegisterGameTypes();
    Sandbox::RegisterSandboxTypes(engine::ComponentRegistry::Global());
    std::string dataDir = options_.dataDir;
    // A played-back run must not touch the player's own progress.
    if (dataDir.empty() && (!options_.replay.empty() || !options_.route.empty())) {
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-replay-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            engine::Log::Error("Cannot create a temporary data folder");
            return false;
        }
        dataDir = temporaryDataDir_ = pattern;
    }
    try {
        engine::DataPath::Set(engine::DataPath::Resolve(dataDir));
    } catch (const std::exception& e) {
        engine::Log::Error("Data folder: {}", e.what());
        return false;
    }
    engine::Log::OpenFile(engine::DataPath::Get() + "/norix.log");
    if (options_.seed) engine::Random::Seed(*options_.seed);
    if (options_.seed) ADS::ServicesConfig::seedOverride = *options_.seed;
    if (!options_.remoteConfig.empty()) ADS::ServicesConfig::remoteConfigOverride = options_.remoteConfig;
    // In a run nobody plays by hand (headless, replays, routes) an advertisement closes itself once it
    // has run. A screenshot's replay closes it as a player would.
    if (options_.screenshot.empty() &&
        (options_.headless || !options_.replay.empty() || !options_.route.empty()))
        ADS::ServicesConfig::autoCloseOverride = 0;
    runtime_ = std::make_unique<engine::Runtime>();
    // A replay watched in a window is heard; everything else runs silent.
    runtime_->headless =
        options_.headless || !options_.screenshot.empty() || options_.offscreen || !options_.route.empty();
    // Headless runs and routes show nothing: the UI need not build what would be drawn.
    runtime_->drawn = !options_.screenshot.empty() || (!options_.headless && options_.route.empty());
    // A run nobody plays (headless, a replay, a route, a screenshot) ends with an error when its level
    // cannot be played or its saves fail; a played game goes back to the menu, which says so.
    unattended_ = runtime_->headless || !options_.replay.empty();
    if (unattended_) Game::LevelCreator::onLevelFailed = [this](const std::string&) { levelFailed_ = true; };
    return true;
}

int App::Run() {
    if (!Boot()) return 1;
    if (options_.events) return PrintEvents();
    return Finish(RunMode());
}

int App::RunMode() {
    if (!options_.screenshot.empty()) return RunScreenshot();
    if (!options_.route.empty()) return PlayRoute();
    if (options_.headless || !options_.replay.empty())
        return options_.level || !options_.replay.empty() ? RunLevel() : RunScene();
    return RunWindow();
}

// A run whose saves failed says so; one without a window (a replay, a test run) fails with it.
int App::Finish(int code) const {
    if (!Tarn::SaveLoad::SavesFailed()) return code;
    engine::Log::Warning("Progress could not be saved in this run (see the errors above)");
    std::fprintf(stderr, "norix: progress could not be saved in this run\n");
    return code == 0 && unattended_ ? 1 : code;
}

// The scene or level the command line asks for; the splash otherwise.
void App::StartGame() {
    if (options_.level) {
        PrepareLevel(*options_.level, options_.difficulty);
        return;
    }
    int scene = options_.scene.value_or(static_cast<int>(Constants::Scenes::SPLASH));
    runtime_->LoadSceneNow(scene);
}

int App::RunWindow() {
    display_ = std::make_unique<engine::Display>();
    int width = options_.width, height = options_.height;
    bool isFullscreen = false;
    if (!options_.isSizeGiven) LoadWindowState(width, height, isFullscreen);
    if (!OpenWindowAndAudio(width, height)) {
        std::fprintf(stderr, "norix: %s\n", display_->error().c_str());
        return 1;
    }
    display_->SetFullscreen(isFullscreen);
    display_->AttachInput(*runtime_);
    if (options_.uncapped) display_->SetFrameRate(0);
    ReplayScript recording;
    if (!options_.record.empty()) recording = NewRecording(*options_.level);
    StartGame();
    if (options_.level) WarmLevel(*options_.level);
    if (!options_.record.empty()) {
        // Recorded at a fixed frame time so that the replay runs the same frames.
        auto source = std::make_shared<RecordingInputSource>(display_->input(), recording);
        runtime_->GetSystem<engine::InputSystem>().SetSource(source);
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (display_->PumpEvents() && !levelFailed_) {
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        // A level left in the background waits behind its pause menu.
        if (display_->TakeFocusLost())
            if (UIs::PanelUp* up = UIs::PanelUp::Instance()) up->PauseIfPlaying();
        runtime_->Step(options_.record.empty() ? std::min(dt, 0.1f) : 1.0f / recording.fps);
        display_->RenderFrame();
        if (!options_.record.empty() && LevelCompleted()) break;
    }
    SaveWindowState();
    if (!options_.record.empty() && !SaveRecording(recording)) return 1;
    return levelFailed_ ? 1 : 0;
}

// The window opens as the player left it: size and full screen, kept in the settings store.
void App::LoadWindowState(int& width, int& height, bool& isFullscreen) {
    if (!engine::Prefs::Open() || !engine::Prefs::HasKey(WINDOW_WIDTH_KEY)) return;
    int w = engine::Prefs::GetInt(WINDOW_WIDTH_KEY), h = engine::Prefs::GetInt(WINDOW_HEIGHT_KEY);
    // A damaged or odd value falls back to the default size.
    if (w >= MIN_WINDOW_SIZE && h >= MIN_WINDOW_SIZE && w <= MAX_WINDOW_SIZE && h <= MAX_WINDOW_SIZE) {
        width = w;
        height = h;
    }
    isFullscreen = engine::Prefs::GetInt(WINDOW_FULLSCREEN_KEY) == 1;
}

void App::SaveWindowState() {
    int width = 0, height = 0;
    bool isFullscreen = false;
    if (!display_->WindowState(width, height, isFullscreen) || !engine::Prefs::Open()) return;
    // A full-screen window reports the screen's size; keep the windowed size it came from.
    if (!isFullscreen) {
        engine::Prefs::SetInt(WINDOW_WIDTH_KEY, width);
        engine::Prefs::SetInt(WINDOW_HEIGHT_KEY, height);
    }
    engine::Prefs::SetInt(WINDOW_FULLSCREEN_KEY, isFullscreen ? 1 : 0);
}

// With --replay, the replay's input drives the frames before the picture (to open a panel, say).
int App::RunScreenshot() {
    display_ = std::make_unique<engine::Display>();
    if (!display_->OpenOffscreen(options_.width, options_.height)) {
        std::fprintf(stderr, "norix: %s\n", display_->error().c_str());
        return 1;
    }
    std::optional<ReplayScript> replay;
    if (!options_.replay.empty()) {
        replay = LoadReplay();
        if (!replay) return 2;
        engine::Random::Seed(replay->seed);
        if (replay->scene >= 0)
            runtime_->LoadSceneNow(replay->scene);
        else if (!PrepareLevel(replay->level, replay->difficulty))
            return 1;
        FeedReplay(*replay);
    } else {
        StartGame();
    }
    int frames = options_.frames > 0 ? options_.frames : 30;
    for (int i = 0; i < frames && !levelFailed_; ++i)
        StepFrame(options_.fixedDt);
    if (levelFailed_) return 1;
    return display_->Screenshot(options_.screenshot) ? 0 : 1;
}

int App::RunScene() {
    int scene = options_.scene.value_or(static_cast<int>(Constants::Scenes::SPLASH));
    if (scene >= static_cast<int>(runtime_->project().scenes.size())) {
        engine::Log::Error("Scene {} is not in the project settings", scene);
        return 1;
    }
    runtime_->LoadSceneNow(scene);
    int frames = options_.frames > 0 ? options_.frames : 600;
    for (int i = 0; i < frames; ++i)
        StepFrame(options_.fixedDt);
    PrintSummary();
    return 0;
}

// The settings and progress are loaded first, as at a normal start, so that the chosen level wins.
bool App::PrepareLevel(int level, const std::string& difficulty) {
    // Without --difficulty the stored one, which the remote configuration sets, stands.
    std::optional<Constants::DifficultyLevel> difficultyLevel;
    if (!difficulty.empty() && !(difficultyLevel = DifficultyNames::Find(difficulty))) {
        engine::Log::Error("Unknown difficulty \"{}\"", difficulty);
        return false;
    }
    runtime_->CreateObject("SaveLoad")->AddComponent<Tarn::SaveLoad>();
    runtime_->Step(options_.fixedDt);
    if (difficultyLevel) Tarn::DefaultDataControl::Instance()->RemoteConfigs().DIFFICULTY = *difficultyLevel;
    Tarn::PlayerDataControl::Instance()->SetSelectedLevel(level);
    level_ = level;
    runtime_->LoadSceneNow(static_cast<int>(Constants::Scenes::GAME));
    return true;
}

// The level is built by the game scene's start, inside its first frame: the renderers are read from its
// template so that the window builds their pipeline states before that frame.
void App::WarmLevel(int level) {
    if (!display_) return;
    const std::string path = Game::LevelCreator::LevelPath(level);
    const engine::Template* levelTemplate = path.empty() ? nullptr : &engine::Resources::Load(path);
    display_->WarmScene(levelTemplate && *levelTemplate ? levelTemplate->root() : nullptr);
}

bool App::LevelCompleted() const {
    return Tarn::PlayerDataControl::Instance()->SelectedLevel > level_;
}

int App::RunLevel() {
    std::optional<ReplayScript> replay;
    if (!options_.replay.empty()) {
        replay = LoadReplay();
        if (!replay) return 2;
        if (options_.level && *options_.level != replay->level) {
            std::fprintf(stderr, "norix: replay %s is for level %d, not level %d\n", options_.replay.c_str(),
                         replay->level, *options_.level);
            return 2;
        }
        if (replay->level < 0) {
            std::fprintf(stderr, "norix: replay %s plays a scene, not a level\n", options_.replay.c_str());
            return 2;
        }
        return PlayReplay(*replay);
    }
    if (!PrepareLevel(*options_.level, options_.difficulty)) return 1;
    int frames = options_.frames > 0 ? options_.frames : 600;
    for (int i = 0; i < frames && !levelFailed_; ++i)
        StepFrame(options_.fixedDt);
    if (levelFailed_) return 1;
    PrintSummary();
    std::printf("level %d: %s\n", level_, LevelCompleted() ? "completed" : "not completed");
    return 0;
}

// In a window at the replay's own frame rate (or uncapped), drawn offscreen frame by frame, or headless:
// the frames and their input are the same every way.
int App::PlayReplay(const ReplayScript& replay) {
    if (!options_.headless && !OpenReplayDisplay(replay)) return 1;
    engine::Random::Seed(replay.seed);
    engine::Screen::width = replay.screenWidth;
    engine::Screen::height = replay.screenHeight;
    if (!PrepareLevel(replay.level, options_.difficulty.empty() ? replay.difficulty : options_.difficulty))
        return 1;
    WarmLevel(replay.level);
    FeedReplay(replay);
    float dt = 1.0f / static_cast<float>(replay.fps);
    std::optional<BenchmarkReport> benchmark;
    if (options_.benchmark)
        benchmark.emplace(options_.headless    ? (options_.paced ? "headless paced" : "headless")
                          : options_.offscreen ? (options_.paced ? "offscreen paced" : "offscreen")
                          : options_.uncapped  ? "window uncapped"
                                               : "window");
    // A few seconds after the last input for the exit to take the player in.
    long limit = replay.lastFrame + 5L * replay.fps;
    long frame = 0;
    bool closed = false;
    // The window paces itself; without one, a paced run sleeps as a window would, so that the step is
    // measured on the same idle-cooled caches and clocks as in a window.
    engine::FramePacer pacer(options_.paced ? replay.fps : 0);
    for (; frame < limit && !LevelCompleted() && !levelFailed_; ++frame) {
        if (benchmark) benchmark->BeginFrame();
        StepFrame(dt);
        if (benchmark) benchmark->StepDone();
        if (display_) {
            closed = !display_->PumpEvents();
            if (closed) break;
            display_->RenderFrame();
            // The first frame counts until it is on the screen, not until the render thread has it.
            if (benchmark && frame == 0) display_->Finish();
        }
        pacer.Wait();
        if (benchmark) benchmark->EndFrame();
    }
    if (levelFailed_) return 1;
    bool done = LevelCompleted();
    finalState_ = StateDigest::Describe(*runtime_);
    std::printf("replay level %d: %s after %ld frames (%.2f s)\n", replay.level,
                done     ? "completed"
                : closed ? "stopped"
                         : "NOT completed",
                frame, frame * dt);
    std::printf("state hash: %016llx\n", static_cast<unsigned long long>(StateDigest::Hash(finalState_)));
    if (benchmark) benchmark->Print(stdout);
    return done ? 0 : 3;
}

bool App::OpenReplayDisplay(const ReplayScript& replay) {
    display_ = std::make_unique<engine::Display>();
    bool open = options_.offscreen ? display_->OpenOffscreen(replay.screenWidth, replay.screenHeight)
                                   : OpenWindowAndAudio(replay.screenWidth, replay.screenHeight);
    if (!open) {
        std::fprintf(stderr, "norix: %s\n", display_->error().c_str());
        return false;
    }
    display_->SetFrameRate(options_.uncapped ? 0 : replay.fps);
    return true;
}

// The audio device opens on another thread while the window and its GL context do: the runtime is not
// touched here until both are done, and the audio system is only the device thread's meanwhile.
bool App::OpenWindowAndAudio(int width, int height) {
    engine::AudioSystem& audio = engine::AudioSystem::Get();
    std::jthread device([&audio] { audio.UseDevice(); });
    return display_->OpenWindow(width, height);
}

// A route is played headless at 60 frames a second; with --record its input becomes a replay.
int App::PlayRoute() {
    std::string error;
    auto route = RouteInputSource::Load(options_.route, error);
    if (!route) {
        std::fprintf(stderr, "norix: route %s: %s\n", options_.route.c_str(), error.c_str());
        return 2;
    }
    ReplayScript recording = NewRecording(route->level);
    if (!PrepareLevel(route->level, recording.difficulty)) return 1;
    auto source = std::make_shared<RouteInputSource>(std::move(*route));
    runtime_->GetSystem<engine::InputSystem>().SetSource(
        std::make_shared<RecordingInputSource>(source, recording));
    const float dt = 1.0f / static_cast<float>(recording.fps);
    long idle = 0;
    for (long frame = 0; frame < 60L * 180 && !LevelCompleted() && !levelFailed_ && idle < 300; ++frame) {
        StepFrame(dt);
        if (source->finished()) ++idle;
    }
    bool done = LevelCompleted();
    std::printf("route level %d: %s after %ld frames%s\n", recording.level,
                done ? "completed" : "NOT completed", recording.lastFrame,
                source->finished() ? "" : " (the route did not get to its end)");
    if (!options_.record.empty() && !SaveRecording(recording)) return 1;
    return done ? 0 : source->finished() ? 3 : 4;
}

// The header of a run about to be recorded; the shared generator starts from its seed.
ReplayScript App::NewRecording(int level) const {
    ReplayScript recording;
    recording.level = level;
    recording.difficulty = options_.difficulty.empty() ? "Normal" : options_.difficulty;
    recording.seed = options_.seed.value_or(1);
    recording.screenWidth = engine::Screen::width;
    recording.screenHeight = engine::Screen::height;
    engine::Random::Seed(recording.seed);
    return recording;
}

bool App::SaveRecording(const ReplayScript& recording) const {
    try {
        recording.Save(options_.record);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "norix: %s\n", e.what());
        return false;
    }
    std::printf("recorded %ld frames into %s\n", recording.lastFrame, options_.record.c_str());
    return true;
}

std::optional<ReplayScript> App::LoadReplay() const {
    std::string error;
    auto replay = ReplayScript::Load(options_.replay, error);
    if (!replay) std::fprintf(stderr, "norix: replay %s: %s\n", options_.replay.c_str(), error.c_str());
    return replay;
}

// Frame 0 of the replay is the first frame of the scene it plays.
void App::FeedReplay(const ReplayScript& replay) {
    auto source = std::make_shared<engine::ScriptedInputSource>();
    for (auto& [frame, list] : replay.events)
        for (auto& e : list)
            source->Add(static_cast<int>(frame), e);
    runtime_->GetSystem<engine::InputSystem>().SetSource(source);
}

void App::StepFrame(float dt) {
    runtime_->Step(dt);
    if (!options_.trace.empty() && engine::Time::frameCount % 10 == 0) Trace();
}

void App::Trace() const {
    // Names separated by commas; each object found is printed on the line.
    std::string line;
    size_t start = 0;
    while (start <= options_.trace.size()) {
        size_t end = std::min(options_.trace.find(',', start), options_.trace.size());
        if (engine::GameObject* go = runtime_->Find(options_.trace.substr(start, end - start))) {
            engine::Vector3 p = go->transform().position();
            line += fmt::format("  {} ({:.3f}, {:.3f}, {:.3f})", go->name, p.x, p.y, p.z);
        }
        start = end + 1;
    }
    if (!line.empty()) std::printf("frame %ld%s\n", engine::Time::frameCount, line.c_str());
}

int App::PrintEvents() const {
    auto events = sdk::Analytics::ReadEvents(engine::DataPath::Get());
    for (const sdk::LoggedEvent& e : events)
        std::printf("%lld  %s  %s%s%s\n", e.id, e.time.c_str(), e.name.c_str(),
                    e.parameters == "{}" ? "" : "  ", e.parameters == "{}" ? "" : e.parameters.c_str());
    std::printf("%zu events\n", events.size());
    return 0;
}

void App::PrintSummary() const {
    std::printf("frames: %ld\nobjects: %zu\n", engine::Time::frameCount, runtime_->objectCount());
    for (auto& o : runtime_->objects()) {
        if (o->transform().parent()) continue;
        engine::Vector3 p = o->transform().position();
        std::printf("  %s (%.3f, %.3f, %.3f)%s\n", o->name.c_str(), p.x, p.y, p.z,
                    o->activeSelf() ? "" : " inactive");
    }
}
