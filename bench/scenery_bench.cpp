// A frame of a level-sized scene (Runtime::Step: behaviours, physics, routines) with 1× and 10× its
// static scenery: ground tiles with a box collider and a drawn cube, no behaviour, never moved. Goal:
// the frame grows with what moves, not with what stands: 10× the scenery costs at most 1.5× the frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

using engine::Vector3;

// Sweeps its kinematic body back and forth, as patrolling hazards do.
class Patrol : public engine::Behaviour {
  public:
    float phase = 0;
    void Update() override {
        phase += 0.05f;
        Vector3 p = transform().position();
        p.x = origin + 3 * std::sin(phase);
        transform().SetPosition(p);
    }
    float origin = 0;
};

struct Scene {
    engine::Runtime rt;

    engine::GameObject* Box(const Vector3& at, const Vector3& size, bool trigger = false) {
        auto* go = rt.CreateObject("box");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }

    explicit Scene(int sceneryTiles) {
        engine::Log::SetConsole(false);
        // What moves and acts: 30 falling bodies, 20 patrols through 200 triggers, on 100 obstacles.
        for (int i = 0; i < 100; ++i)
            Box(Vector3(4 * i + 2, 1, 0), Vector3(1, 1, 1));
        for (int i = 0; i < 200; ++i)
            Box(Vector3(2 * i + 1, 2.5f, 0), Vector3(1, 2, 1), true);
        for (int i = 0; i < 30; ++i)
            Box(Vector3(13 * i + 0.5f, 1.5f + (i % 3), 0), Vector3(0.8f))->AddComponent<engine::Rigidbody>();
        for (int i = 0; i < 20; ++i) {
            auto* go = Box(Vector3(20 * i, 3, 0), Vector3(1));
            go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
            go->AddComponent<Patrol>()->origin = 20.0f * static_cast<float>(i);
        }
        // The ground: a row of tiles under the play area, then on past it.
        for (int i = 0; i < sceneryTiles; ++i)
            Box(Vector3(i, 0, 0), Vector3(1, 1, 2));
        for (int i = 0; i < 100; ++i)
            rt.Step(1.0f / 60);
    }
};

void BM_LevelFrame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.rt.Step(1.0f / 60);
    state.counters["objects"] = static_cast<double>(scene.rt.objectCount());
}
BENCHMARK(BM_LevelFrame)->Arg(400)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
