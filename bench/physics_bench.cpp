// Physics step and ray casts in a level-sized world: 500 static boxes, 200 static triggers, 30 dynamic
// bodies and 20 kinematic bodies moved by code through the triggers. Goals: a step under 0.3 ms, a ray
// cast under 2 µs.
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using engine::Vector3;

// The benchmarks each build a Level of their own, so body positions and sweep phase start the same
// for each. The layout is fixed, with no random values.
struct Level {
    engine::Runtime rt;
    // Transforms of the kinematic bodies in creation order. Step works out the centre of each
    // sweep from the index, 20 units apart, so the order must match the setup loop.
    std::vector<engine::Transform*> movers;
    engine::PhysicsWorld* world = nullptr;
    int step = 0;

    engine::BoxCollider* Box(const Vector3& at, const Vector3& size, bool trigger = false) {
        auto* go = rt.CreateObject("box");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return box;
    }

    Level() {
        engine::Log::SetConsole(false);
        // 400 ground tiles along x, 100 obstacles standing on them.
        for (int i = 0; i < 400; ++i)
            Box(Vector3(i, 0, 0), Vector3(1, 1, 2));
        // Obstacle centres at y 1 with height 1 span 0.5 to 1.5, so they rest on the tiles, whose
        // tops are at 0.5.
        for (int i = 0; i < 100; ++i)
            Box(Vector3(4 * i + 2, 1, 0), Vector3(1, 1, 1));
        // These triggers span y 1.5 to 3.5, above the obstacles and across the path of the
        // kinematic bodies at y 3.
        for (int i = 0; i < 200; ++i)
            Box(Vector3(2 * i + 1, 2.5f, 0), Vector3(1, 2, 1), true);
        for (int i = 0; i < 30; ++i) {
            auto* box = Box(Vector3(13 * i + 0.5f, 1.5f + (i % 3), 0), Vector3(0.8f));
            box->gameObject().AddComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < 20; ++i) {
            auto* box = Box(Vector3(20 * i, 3, 0), Vector3(1));
            box->gameObject().AddComponent<engine::Rigidbody>()->SetKinematic(true);
            movers.push_back(&box->transform());
        }
        // Must be set before the first Step, which uses it.
        world = &rt.GetSystem<engine::PhysicsWorld>();
        // 100 steps of 0.02 s give the dropped bodies 2 simulated seconds to fall before timing
        // starts.
        for (int i = 0; i < 100; ++i)
            Step();
    }

    // The kinematic bodies sweep back and forth over 6 units at 5 units per second.
    void Step() {
        // The step count runs on from the setup into the timed loop, so the sweep has no jump. The
        // speed of 3 * sin(5t / 3) peaks at 5 units per second.
        float t = 0.02f * static_cast<float>(step++);
        for (size_t i = 0; i < movers.size(); ++i) {
            Vector3 p = movers[i]->position();
            p.x = 20.0f * static_cast<float>(i) + 3 * std::sin(t * 5.0f / 3);
            movers[i]->SetPosition(p);
        }
        world->FixedStep(0.02f);
    }
};

void BM_PhysicsStepLevel(benchmark::State& state) {
    Level level;
    for (auto _ : state)
        level.Step();
    state.counters["touching"] = static_cast<double>(level.world->touchingPairCount());
}
BENCHMARK(BM_PhysicsStepLevel)->Unit(benchmark::kMicrosecond);

void BM_RaycastDown(benchmark::State& state) {
    Level level;
    int i = 0;
    size_t hits = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        // Starts run from x 0.3 to 396.3, all above the ground. From y 8 a ray of 10 reaches y -2,
        // well past the tile tops at 0.5.
        Vector3 from(static_cast<float>(i++ % 397) + 0.3f, 8, 0);
        hits += engine::Physics::Raycast(from, Vector3(0, -1, 0), hit, 10);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastDown)->Unit(benchmark::kNanosecond);

void BM_RaycastAlongLevel(benchmark::State& state) {
    Level level;
    int i = 0;
    for (auto _ : state) {
        engine::RaycastHit hit;
        // Height 1.2 is above the tiles and below the triggers, but within the obstacles. These
        // stand every 4 units, so a ray of 20 has several in its path.
        Vector3 from(static_cast<float>(i++ % 390) + 0.5f, 1.2f, 0);
        benchmark::DoNotOptimize(engine::Physics::Raycast(from, Vector3(1, 0, 0), hit, 20));
    }
}
BENCHMARK(BM_RaycastAlongLevel)->Unit(benchmark::kNanosecond);

} // namespace
