// HUD and menu scenarios: a headless runtime over the game's own content (the HUD and menu canvases
// under test), a private data folder, scripted fingers and a stand-in player whose body runs without
// gravity, so every command shows in its velocity.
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
#include "engine/physics/Rigidbody.h"
#include "engine/storage/DataPath.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "game/player/InputControl.h"
#include "game/player/Movement.h"
#include "game/ui/PanelHUD.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// Tests derive from this, build their scene with Load and move time on with Frames and Frame, so a
// check made straight after an action sees the state before the next frame. Find and Get search
// below hud, so it has to be set first, by ShowHUD or by the test itself.
class HudFixture : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr const char* kNoScenes = "is not in the project settings";

    void SetUp() override {
        Game::RegisterGameTypes();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a writable
        // string. Each test gets a folder of its own.
        std::string pattern = (std::filesystem::temp_directory_path() / "norix-hud-XXXXXX").string();
        root = mkdtemp(pattern.data());
        engine::DataPath::Set(root + "/data");
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/../../content");
        engine::Resources::ClearCache();
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
        // The listener captures this, so it must be taken off before the fixture dies, which
        // TearDown does. Errors about a scene that is not in the project settings are dropped,
        // because the scene list is emptied below and a scene change is then expected to miss.
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error && text.find(kNoScenes) == std::string::npos)
                errors.push_back(text);
        });
        rt = std::make_unique<engine::Runtime>();
        // Scene changes are watched, not carried out: the scenes of the game are not under test.
        rt->project().scenes.clear();
        input = std::make_shared<engine::ScriptedInputSource>();
        rt->GetSystem<engine::InputSystem>().SetSource(input);
    }
    void TearDown() override {
        // The runtime goes first, while the log listener and the data folder are still there for
        // whatever its objects do on the way out. The values after it are process-wide and would
        // leak into the next test, such as a time scale of 0 left by a pause.
        rt.reset();
        engine::Time::timeScale = 1;
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Log::SetListener(nullptr);
        std::filesystem::remove_all(root);
    }

    engine::GameObject* Load(const std::string& path) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load(path));
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    // The game scene's HUD, shown, with its animations settled.
    UIs::PanelHUD* ShowHUD() {
        hud = Load("ui/HUD");
        auto* panels = hud->GetComponent<UIs::PanelHUD>();
        panels->ShowPanelButtons(true);
        Frames(30);
        return panels;
    }
    // A missing path fails the test but does not stop it, and null comes back, so a caller that
    // dereferences the result relies on the path being there.
    engine::GameObject* Find(const std::string& path) const {
        engine::Transform* t = hud->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        return t ? &t->gameObject() : nullptr;
    }
    template <class T> T* Get(const std::string& path) const {
        engine::GameObject* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static engine::Vector2 Centre(const engine::GameObject& element) {
        engine::ScreenRect r = element.GetComponent<engine::RectTransform>()->GetScreenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }

    // A player stand-in: a weightless body on the ground that takes the commands.
    struct Runner {
        engine::Rigidbody* body;
        Game::Movement* movement;
        Game::InputControl* input;
    };
    Runner MakeRunner() {
        engine::GameObject* go = rt->CreateObject("Runner");
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        auto* movement = go->AddComponent<Game::Movement>();
        // Set by hand, since there is no ground under the body to detect.
        movement->isGrounded = true;
        auto* ic = go->AddComponent<Game::InputControl>();
        return {body, movement, ic};
    }

    // Steps are 1/60 s, so Frames(30) is half a second.
    void Frames(int n) { rt->Run(n, kFrame); }
    // One frame with these finger events.
    void Frame(std::initializer_list<engine::InputEvent> events) {
        // Events are filed under the frame about to run, so the Step below reads them. Those in
        // one list land in the same frame, which lets two fingers act at once.
        for (auto& e : events)
            input->Add(input->frame(), e);
        rt->Step(kFrame);
    }
    void Press(const engine::GameObject& element, int finger = 0) {
        Frame({engine::InputEvent::FingerDown(finger, Centre(element))});
    }
    void Release(const engine::GameObject& element, int finger = 0) {
        Frame({engine::InputEvent::FingerUp(finger, Centre(element))});
    }
    // Takes two frames, as the press and the release each run one. A check after a tap is
    // therefore already two steps later.
    void Tap(const engine::GameObject& element, int finger = 0) {
        Press(element, finger);
        Release(element, finger);
    }

    static Tarn::PlayerDataControl& Progress() { return *Tarn::PlayerDataControl::Instance(); }
    static Tarn::DefaultDataControl& Settings() { return *Tarn::DefaultDataControl::Instance(); }

    std::string root;
    std::unique_ptr<engine::Runtime> rt;
    std::shared_ptr<engine::ScriptedInputSource> input;
    engine::GameObject* hud = nullptr;
    // Only collected here; a test that cares has to assert that it is empty.
    std::vector<std::string> errors;
};

} // namespace uitest
