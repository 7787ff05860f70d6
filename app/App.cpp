#include "App.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/GameTypes.h"

#include <cstdio>

App::App(Options options) : options_(std::move(options)) {}

void App::Boot() {
    Game::RegisterGameTypes();
    if (options_.seed) engine::Random::Seed(*options_.seed);
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->headless = options_.headless || !options_.screenshot.empty();
}

int App::Run() {
    Boot();
    return RunHeadless();
}

int App::RunHeadless() {
    int scene = options_.scene.value_or(0);
    if (scene >= static_cast<int>(runtime_->project().scenes.size())) {
        engine::Log::Error("Scene {} is not in the project settings", scene);
        return 1;
    }
    runtime_->LoadSceneNow(scene);
    int frames = options_.frames > 0 ? options_.frames : 600;
    for (int i = 0; i < frames; ++i) {
        runtime_->Step(options_.fixedDt);
        if (!options_.trace.empty() && engine::Time::frameCount % 10 == 0) Trace();
    }
    PrintSummary();
    return 0;
}

void App::Trace() const {
    if (engine::GameObject* go = runtime_->Find(options_.trace)) {
        engine::Vector3 p = go->transform().position();
        std::printf("frame %ld %s (%.3f, %.3f, %.3f)\n", engine::Time::frameCount, go->name.c_str(), p.x, p.y,
                    p.z);
    }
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
