// Frame cost at 1280×720 offscreen (Mesa llvmpipe where there is no GPU): 2,000 cubes, 200 sprites,
// 10 particle systems and 20 lines, all in view. Goal: under 16.7 ms per frame on 2 cores.
// Two cube layouts: /0 a level-like grid of blocks facing the camera; /1 a stress case of turned,
// overlapping cubes piled about three deep over the whole screen.
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

using namespace engine;

constexpr int kCubes = 2000;

Color RandomColor() {
    return {Random::Value(), Random::Value(), Random::Value(), 1};
}

void AddGridCubes(Runtime& rt) {
    const int columns = 64;
    for (int i = 0; i < kCubes; ++i) {
        GameObject* go = rt.CreateObject("Block");
        go->transform().SetPosition({(i % columns - columns / 2) * 0.85f, (i / columns - 16) * 0.85f, 0});
        go->transform().SetLocalScale(Vector3(0.8f));
        go->AddComponent<MeshRenderer>()->material.color = RandomColor();
    }
}

void AddPiledCubes(Runtime& rt) {
    for (int i = 0; i < kCubes; ++i) {
        GameObject* go = rt.CreateObject("Cube");
        go->transform().SetPosition(
            {Random::Range(-21.0f, 21.0f), Random::Range(-12.0f, 12.0f), Random::Range(0.0f, 5.0f)});
        go->transform().SetEulerAngles({Random::Range(0.0f, 40.0f), Random::Range(0.0f, 40.0f), 0});
        go->transform().SetLocalScale(Vector3(Random::Range(0.5f, 1.5f)));
        go->AddComponent<MeshRenderer>()->material.color = RandomColor();
    }
}

void AddSpritesParticlesAndLines(Runtime& rt) {
    for (int i = 0; i < 200; ++i) {
        GameObject* go = rt.CreateObject("Sprite");
        go->transform().SetPosition({Random::Range(-20.0f, 20.0f), Random::Range(-11.0f, 11.0f), -1});
        auto* s = go->AddComponent<SpriteRenderer>();
        s->size = {1.5f, 1.5f};
        s->color = {1, 1, 1, 0.6f};
    }
    for (int i = 0; i < 10; ++i) {
        GameObject* go = rt.CreateObject("Effect");
        go->transform().SetPosition({-18.0f + 4 * i, -8, -2});
        go->transform().SetEulerAngles({-90, 0, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->emissionRate = 50;
        ps->startLifetime = 2;
        ps->startSize = 0.4f;
        ps->gravityModifier = 0.05f;
    }
    for (int i = 0; i < 20; ++i) {
        auto* line = rt.CreateObject("Line")->AddComponent<LineRenderer>();
        for (int k = 0; k <= 10; ++k)
            line->positions.push_back({-20.0f + 4 * k, -10.0f + i + (k % 2) * 0.8f, -3});
        line->SetWidth(0.1f, 0.3f);
    }
}

void BuildScene(Runtime& rt, bool piled) {
    Random::Seed(1);
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = piled ? 12 : 15.5f;
    if (piled)
        AddPiledCubes(rt);
    else
        AddGridCubes(rt);
    AddSpritesParticlesAndLines(rt);
    rt.Run(120, 1.0f / 60); // particles reach their steady count
}

// Pipelined: queue the frame and go on with the next step while the rasteriser threads draw, at most
// one frame ahead, as with a double-buffered window; the steady-state time per frame is what a 60 fps
// loop can sustain.
template <bool Pipelined> void BM_Frame(benchmark::State& state) {
    Display display;
    if (!display.OpenOffscreen(1280, 720)) {
        state.SkipWithError(display.error().c_str());
        return;
    }
    Runtime rt;
    BuildScene(rt, state.range(0) == 1);
    GLsync previous = nullptr;
    for (auto _ : state) {
        if (Pipelined) {
            rt.Step(1.0f / 60);
            display.RenderFrame();
            GLsync queued = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
            glFlush();
            if (previous) {
                glClientWaitSync(previous, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
                glDeleteSync(previous);
            }
            previous = queued;
        } else {
            display.RenderFrame();
            glFinish(); // count the rasterising, not just the submission
        }
    }
    if (previous) glDeleteSync(previous);
    glFinish();
}

// One frame drawn and finished on its own.
void BM_RenderFrame(benchmark::State& state) {
    BM_Frame<false>(state);
}
// Step + draw per frame, pipelined.
void BM_FrameThroughput(benchmark::State& state) {
    BM_Frame<true>(state);
}
BENCHMARK(BM_RenderFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FrameThroughput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A level's worth of ground: N standing tiles in rows along x with a camera on the first 50 units,
// and a few moving blocks. Goal: drawing 10× the standing scenery costs at most 1.5× the frame, as the
// tiles are baked into static buffers and the cells out of view are not drawn.
void BM_SceneryFrame(benchmark::State& state) {
    Display display;
    if (!display.OpenOffscreen(1280, 720)) {
        state.SkipWithError(display.error().c_str());
        return;
    }
    Runtime rt;
    Random::Seed(1);
    GameObject* cam = rt.CreateObject("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().SetPosition({25, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 8;
    const int tiles = static_cast<int>(state.range(0));
    for (int i = 0; i < tiles; ++i) {
        GameObject* go = rt.CreateObject("Ground");
        go->transform().SetPosition({static_cast<float>(i / 4), -4.0f - static_cast<float>(i % 4), 0});
        go->AddComponent<MeshRenderer>()->material.color = RandomColor();
    }
    std::vector<Transform*> movers;
    for (int i = 0; i < 20; ++i) {
        GameObject* go = rt.CreateObject("Mover");
        go->AddComponent<MeshRenderer>()->material.color = RandomColor();
        movers.push_back(&go->transform());
    }
    int frame = 0;
    auto draw = [&] {
        for (size_t i = 0; i < movers.size(); ++i)
            movers[i]->SetPosition(
                {2.5f * static_cast<float>(i), std::sin(0.05f * static_cast<float>(frame)), 0});
        ++frame;
        display.RenderFrame();
        glFinish();
    };
    for (int i = 0; i < 60; ++i)
        draw(); // the standing tiles settle into their buffers
    for (auto _ : state)
        draw();
}
BENCHMARK(BM_SceneryFrame)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
