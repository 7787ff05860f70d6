// Frame overhead, template instantiation and scene parsing of the engine core.
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentJson.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/GameTypes.h"

#include <benchmark/benchmark.h>

namespace {

struct Idle : engine::Behaviour {
    float speed = 1;
    engine::Ref<engine::GameObject> other;
    static void Describe(engine::TypeBuilder<Idle>& b) {
        b.Field("speed", &Idle::speed).Field("other", &Idle::other);
    }
    void Update() override {}
};

void Register() {
    auto& r = engine::ComponentRegistry::Global();
    if (!r.Has("Idle")) r.Register<Idle>("Idle");
    engine::Log::SetConsole(false);
}

engine::Json Node(int i, int children) {
    engine::Json n = {{"name", "n" + std::to_string(i)},
                      {"position", {i * 0.5, 1.0, 0.0}},
                      {"components", {{{"type", "Idle"}, {"speed", i}, {"other", {{"ref", ""}}}}}}};
    if (children > 0) {
        n["children"] = engine::Json::array();
        for (int c = 0; c < children; ++c)
            n["children"].push_back(Node(i * 10 + c, 0));
    }
    return n;
}

void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
    Register();
    engine::Runtime rt;
    for (int i = 0; i < 10000; ++i)
        rt.CreateObject("o")->AddComponent<Idle>();
    rt.Step(1.0f / 60);
    for (auto _ : state)
        rt.Step(1.0f / 60);
}
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMillisecond);

void BM_Instantiate200NodeTemplate(benchmark::State& state) {
    Register();
    engine::Runtime rt;
    engine::Json root = Node(0, 0);
    root["children"] = engine::Json::array();
    for (int i = 1; i < 40; ++i)
        root["children"].push_back(Node(i, 4)); // 1 + 39 * 5 = 196 nodes
    for (int i = 0; i < 4; ++i)
        root["children"].push_back(Node(1000 + i, 0));
    engine::Template t = engine::Template::Parse(root, "bench");
    for (auto _ : state) {
        engine::GameObject* go = t.Instantiate();
        benchmark::DoNotOptimize(go);
        state.PauseTiming();
        rt.DestroyImmediate(go);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate200NodeTemplate)->Unit(benchmark::kMillisecond);

// About a megabyte of scene text (7,700 objects with two children each), built once.
const std::string& SceneText() {
    static const std::string text = [] {
        engine::Json scene = {{"name", "Big"}, {"objects", engine::Json::array()}};
        while (scene.dump().size() < 1000000) {
            for (int i = 0; i < 100; ++i)
                scene["objects"].push_back(Node(static_cast<int>(scene["objects"].size()), 2));
        }
        return scene.dump();
    }();
    return text;
}

// Reads, validates and drops one scene the way a level is loaded; kept out of line so that
// `valgrind --tool=callgrind --toggle-collect=*ParseScene*` counts exactly this.
[[gnu::noinline]] void ParseScene(const std::string& text) {
    engine::Template t =
        engine::Template::Parse(engine::ContentJson::ParseDocument(text, "big.json"), "big.json");
    benchmark::DoNotOptimize(t);
}

void BM_ParseOneMegabyteScene(benchmark::State& state) {
    Register();
    engine::Runtime rt;
    const std::string& text = SceneText();
    state.counters["bytes"] = static_cast<double>(text.size());
    for (auto _ : state)
        ParseScene(text);
}
BENCHMARK(BM_ParseOneMegabyteScene)->Unit(benchmark::kMillisecond);

// Kept out of line for `--toggle-collect=*LoadLevel*`, as ParseScene.
[[gnu::noinline]] engine::GameObject* LoadLevel(const std::string& path) {
    return engine::Instantiate(engine::Resources::Load(path), {0, 0, 0}, engine::math::kIdentity);
}

// A shipped level loaded as a level starts: its file and its nested templates read and checked (the
// cache emptied before each), then built; destroying it is not counted.
void BM_LoadShippedLevel(benchmark::State& state) {
    engine::Log::SetConsole(false);
    Game::RegisterGameTypes();
    auto& registry = engine::ComponentRegistry::Global();
    if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
    engine::ContentPaths::SetContentDir(NORIX_BENCH_CONTENT);
    engine::Runtime rt;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Resources::ClearCache();
        state.ResumeTiming();
        engine::GameObject* root = LoadLevel("levels/Normal/Level 59");
        if (!root) {
            state.SkipWithError("the level did not load");
            break;
        }
        state.PauseTiming();
        rt.DestroyImmediate(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadShippedLevel)->Unit(benchmark::kMillisecond);

} // namespace
