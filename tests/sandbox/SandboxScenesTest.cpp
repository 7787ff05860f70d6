// Every sandbox scene loads and plays headless with the sandbox's own components; the physics one
// shows its runner crossing the boxes.
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoreTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UITypes.h"
#include "sandbox/SandboxTypes.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class SandboxScenesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and keeps its types from one test to the next, so each group is
        // registered only if one of its own types is not there yet.
        if (!registry.Has("Camera")) engine::RegisterCoreTypes(registry);
        if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
        if (!registry.Has("MeshRenderer")) engine::RegisterRenderTypes(registry);
        if (!registry.Has("Canvas")) engine::RegisterUITypes(registry);
        if (!registry.Has("Animator")) engine::RegisterAnimTypes(registry);
        if (!registry.Has("AudioSource")) engine::RegisterAudioTypes(registry);
        Sandbox::RegisterSandboxTypes(registry);
        Sandbox::RegisterSandboxTypes(registry); // a second program start in one process
        // Only messages at Error level are kept; the others do not fail a test.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
    }
    // The listener holds a pointer to this fixture, so it must be removed before the fixture goes.
    void TearDown() override { engine::Log::SetListener(nullptr); }

    std::vector<std::string> errors;
};

TEST_F(SandboxScenesTest, EverySandboxScenePlaysWithoutErrors) {
    for (const char* path :
         {"scenes/sandbox/RenderDemo", "scenes/sandbox/UIDemo", "scenes/sandbox/PhysicsDemo"}) {
        SCOPED_TRACE(path);
        // Each scene gets a runtime of its own that ends with the round, so its objects are not
        // carried over into the next scene.
        engine::Runtime rt;
        const engine::Template& scene = engine::Resources::Load(path);
        ASSERT_TRUE(scene && scene.isScene());
        EXPECT_FALSE(scene.InstantiateScene().empty());
        rt.Run(60, 1.0f / 60);
        // The message is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(SandboxScenesTest, ThePhysicsRunnerCrossesTheBoxes) {
    engine::Runtime rt;
    engine::Resources::Load("scenes/sandbox/PhysicsDemo").InstantiateScene();
    engine::GameObject* runner = rt.Find("Runner");
    ASSERT_NE(runner, nullptr);
    const float start = runner->transform().position().x;
    // These 300 steps are 5 seconds, so gaining more than 10 units needs an average above 2 a
    // second.
    rt.Run(300, 1.0f / 60);
    EXPECT_GT(runner->transform().position().x, start + 10);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
