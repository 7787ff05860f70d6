// Guns left firing for 60 s of game time, simulated headless at 60 frames per second: a shipped gun level
// as it stands (goal: well under a second for the minute), and a stress case of eight wall guns firing a
// bullet every 0.25 s each, six spear guns and two laser guns locked on a player their bullets cannot
// kill (the number of bullets alive stays flat).
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/GameTypes.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"
#include "game/player/Norix.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using engine::Vector3;

struct GunLevel {
    std::unique_ptr<engine::Runtime> rt;

    engine::GameObject* Place(const std::string& path, const Vector3& at) {
        return engine::Instantiate(engine::Resources::Load(path), at, engine::math::kIdentity);
    }
    void Ground(float left, float right, float top) {
        engine::GameObject* go = Place("world/GroundCore", {(left + right) / 2, top - 2, 0});
        go->transform().SetLocalScale({right - left, 4, 2});
    }

    explicit GunLevel(bool isStressCase = true) {
        engine::Log::SetConsole(false);
        Game::RegisterGameTypes();
        auto& registry = engine::ComponentRegistry::Global();
        if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
        engine::ContentPaths::SetContentDir(NORIX_BENCH_CONTENT);
        rt = std::make_unique<engine::Runtime>();
        if (!isStressCase) return;
        Ground(-10, 210, 0);
        for (int i = 0; i < 8; ++i) {
            Ground(25.0f * i + 10, 25.0f * i + 12, 6); // the wall each gun sits in
            auto* gun = Place("enemies/WallGun", {25.0f * i + 9.6f, 3, 0})->GetComponent<Game::WallGun>();
            gun->SetWallGun(Constants::Directions::LEFT, 8, 0.25f);
        }
        for (int i = 0; i < 6; ++i)
            Place("enemies/SpearGun", {30.0f * i + 5, 6, 0})
                ->GetComponent<Game::SpearGun>()
                ->SetSpearGun(0.5f, 15, 0);
        // A player made of his body's trigger volume alone: bullets pass through him, the guns keep firing.
        engine::GameObject* player = rt->CreateObject("Player");
        player->transform().SetPosition({100.5f, 0.5f, 0});
        player->AddComponent<Game::Norix>();
        engine::GameObject* body = rt->CreateObject("Body", &player->transform());
        body->tag = "Norix";
        body->layer = rt->project().LayerIndex("Norix");
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({1, 1, 1});
        Place("enemies/LaserGun", {100, 8, 0});
        Place("enemies/LaserGun", {101, 8, 0});
    }
};

// The level's own objects only: its guns fire at nothing for the whole minute.
void BM_ShippedGunLevelForAMinute(benchmark::State& state) {
    const std::string path = "levels/Normal/Level " + std::to_string(state.range(0));
    size_t alive = 0;
    int errors = 0;
    engine::Log::SetListener([&errors](engine::LogLevel level, const std::string&) {
        errors += level == engine::LogLevel::Error;
    });
    for (auto _ : state) {
        state.PauseTiming();
        GunLevel level(false);
        engine::Instantiate(engine::Resources::Load(path), {0, 0, 0}, engine::math::kIdentity);
        state.ResumeTiming();
        level.rt->Run(60 * 60, 1.0f / 60);
        alive = engine::FindObjectsOfType<Game::Bullet>().size();
        state.PauseTiming();
        level.rt.reset();
        state.ResumeTiming();
    }
    engine::Log::SetListener(nullptr);
    state.counters["bullets_alive_at_end"] = static_cast<double>(alive);
    state.counters["errors_logged"] = errors;
}
BENCHMARK(BM_ShippedGunLevelForAMinute)->Arg(20)->Arg(24)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GunLevelFiringForAMinute(benchmark::State& state) {
    size_t alive = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GunLevel level;
        state.ResumeTiming();
        level.rt->Run(60 * 60, 1.0f / 60);
        alive = engine::FindObjectsOfType<Game::Bullet>().size();
        state.PauseTiming();
        level.rt.reset();
        state.ResumeTiming();
    }
    state.counters["bullets_alive_at_end"] = static_cast<double>(alive);
}
BENCHMARK(BM_GunLevelFiringForAMinute)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
