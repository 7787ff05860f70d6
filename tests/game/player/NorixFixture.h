// Player scenarios: a headless runtime over the game's own content (the player, tile and hazard
// templates under test), a private data folder, scripted input and a HUD stand-in that counts calls.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataPath.h"
#include "engine/ui/UITypes.h"
#include "game/GameTypes.h"
#include "game/core/IChaser.h"
#include "game/core/IDeath.h"
#include "game/core/IEye.h"
#include "game/core/INorixPanels.h"
#include "game/player/BodyControl.h"
#include "game/player/CornerHideControl.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/player/Norix.h"
#include "game/player/SwipeControl.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace playertest {

// Stands in for the HUD: counts what the player asks of the panels.
class NorixPanelsRecorder : public engine::Behaviour, public Game::INorixPanels {
  public:
    Game::InputControl* inputControl = nullptr;
    int buttonsDeath = 0, stopMessage = 0, deathPanels = 0;
    std::vector<std::string> messages; // shown, or "" when hidden

    void SetInputControl(Game::InputControl& ic) override { inputControl = &ic; }
    void ButtonsDeath() override { ++buttonsDeath; }
    void StopMessage() override { ++stopMessage; }
    void SetMessage(const std::string& message) override { messages.push_back(message); }
    void HideMessage() override { messages.push_back(""); }
    void ShowPanelDeath(bool isShow) override { deathPanels += isShow; }
};

// Something that can be killed, on its own object: counts the deaths it is told of.
class DeathCounter : public engine::Behaviour, public Game::IDeath {
  public:
    int deaths = 0;
    void Death() override { ++deaths; }
};

// Stands in for Norix's eye: the facings it is turned to, in order.
class EyeRecorder : public engine::Behaviour, public Game::IEye {
  public:
    std::vector<Constants::Directions> turns;
    void Turn(Constants::Directions direction) override { turns.push_back(direction); }
};

// Stands in for a chasing hazard or a boss: counts stops and resumes.
class ChaserRecorder : public engine::Behaviour, public Game::IChaser {
  public:
    int stops = 0, resumes = 0;
    void Stop() override { ++stops; }
    void Resume() override { ++resumes; }
};

class NorixFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Game::RegisterGameTypes();
        auto& registry = engine::ComponentRegistry::Global();
        if (!registry.Has("Rigidbody")) engine::RegisterPhysicsTypes(registry);
        if (!registry.Has("Canvas")) engine::RegisterUITypes(registry);
        if (!registry.Has("NorixPanelsRecorder"))
            registry.Register<NorixPanelsRecorder>("NorixPanelsRecorder");
        if (!registry.Has("DeathCounter")) registry.Register<DeathCounter>("DeathCounter");
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-player-XXXXXX").string();
        root = mkdtemp(pattern.data());
        engine::DataPath::Set(root + "/data");
        engine::ContentPaths::SetContentDir(ContentDir());
        engine::Resources::ClearCache();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Screen::dpi = 160;
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
        rt = std::make_unique<engine::Runtime>();
        input = std::make_shared<engine::ScriptedInputSource>();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
    }
    void TearDown() override {
        rt.reset();
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(root);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }

    static std::string ContentDir() {
        const char* dir = std::getenv("NORIX_CONTENT_DIR");
        return dir ? dir : std::string(NORIX_TEST_DATA) + "/../../content";
    }

    void Frames(int n) { rt->Run(n, kFrame); }
    // Runs frames until `done` holds, at most `limit`; the number of frames run.
    template <class F> int FramesUntil(F&& done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            rt->Step(kFrame);
            ++n;
        }
        return n;
    }
    // Delivers these input events with the next frame.
    void Send(std::initializer_list<engine::InputEvent> events) {
        for (auto& e : events)
            input->Add(input->frame(), e);
    }

    engine::GameObject* Instance(const std::string& path, const engine::Vector3& at) {
        const engine::Template& t = engine::Resources::Load(path);
        EXPECT_TRUE(t) << path;
        return engine::Instantiate(t, at, engine::math::kIdentity);
    }

    // A solid block of the ground template, spanning x from left to right, its top at `top`.
    engine::GameObject* Block(float left, float right, float top, float height = 4) {
        engine::GameObject* go = Instance("world/GroundCore", {(left + right) / 2, top - height / 2, 0});
        go->transform().SetLocalScale({right - left, height, 2});
        return go;
    }

    // The player template at `at`, standing on the ground below once it has settled.
    Game::Norix* SpawnNorix(const engine::Vector3& at, bool settle = true) {
        engine::GameObject* go = Instance("player/NorixDark", at);
        Game::Norix* norix = go->GetComponent<Game::Norix>();
        if (settle) FramesUntil([&] { return norix->movement->isGrounded && Speed(norix).y == 0; }, 120);
        return norix;
    }

    static engine::Vector3 Speed(Game::Norix* norix) {
        return norix->GetComponent<engine::Rigidbody>()->velocity();
    }

    NorixPanelsRecorder* AddPanels() { return rt->CreateObject("HUD")->AddComponent<NorixPanelsRecorder>(); }

    // A trigger volume with a component of type T, as a hazard's contact side.
    template <class T>
    T* Volume(const std::string& name, const engine::Vector3& at, const engine::Vector3& size) {
        engine::GameObject* go = rt->CreateObject(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize(size);
        return go->AddComponent<T>();
    }

    int CountNamed(const std::string& name) const {
        int n = 0;
        for (auto& o : rt->objects())
            n += o->name == name && !o->isDestroyQueued();
        return n;
    }

    std::string root;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::ScriptedInputSource> input;
    std::vector<std::string> errors;
};

} // namespace playertest
