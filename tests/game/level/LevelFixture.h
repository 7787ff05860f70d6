// Level-flow scenarios: a game scene's control object over fixture level templates in the test's own
// content folder, with checkpoint-aware fixture objects that journal their restores.
#pragma once
#include "engine/physics/BoxCollider.h"
#include "game/core/Saveable.h"
#include "game/level/GameControl.h"
#include "game/level/LevelCreator.h"
#include "game/level/LevelInfo.h"
#include "game/level/LevelSaveControl.h"
#include "game/level/StartControl.h"
#include "game/persistence/DefaultDataControl.h"
#include "game/persistence/PlayerDataControl.h"
#include "tests/game/core/GameFixture.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

namespace gametest {

inline std::vector<std::string> restores; // names of FixtureSaveable objects, in LoadObjectSelf order

class FixtureSaveable : public Game::Saveable {
  public:
    static void Describe(engine::TypeBuilder<FixtureSaveable>& b) { DescribeSaveable(b); }

  protected:
    void SaveObjectSelf() override {}
    void LoadObjectSelf() override { restores.push_back(gameObject().name); }
};

class LevelFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& registry = engine::ComponentRegistry::Global();
        if (!registry.Has("FixtureSaveable")) registry.Register<FixtureSaveable>("FixtureSaveable");
        restores.clear();
        // The real player with its effects and its eye's animator, and the real project settings with a menu
        // scene to return to. The animator alone is linked: tests write animators of their own beside it.
        for (const char* folder : {"player", "effects"})
            std::filesystem::create_directory_symlink(RealContent() + "/" + folder,
                                                      contentDir + "/" + folder);
        std::filesystem::create_directories(contentDir + "/animators");
        std::filesystem::create_symlink(RealContent() + "/animators/NorixEye.json",
                                        contentDir + "/animators/NorixEye.json");
        nlohmann::json project = nlohmann::json::parse(std::ifstream(RealContent() + "/project.json"));
        project["scenes"] = std::vector<std::string>(6, "scenes/Menu");
        Write("project", project.dump());
        Write("scenes/Menu", R"({"name": "Menu", "objects": []})");
        Start();
    }
    void TearDown() override {
        Game::LevelCreator::onLevelFailed = nullptr;
        GameFixture::TearDown();
    }

    // A level template whose root is named `name`, with the given children nodes (JSON).
    void WriteLevel(const std::string& path, const std::string& name, const std::string& children = "",
                    const std::string& info = "") const {
        Write(path, fmt::format(R"({{"name": "{}", "components": [{{"type": "LevelInfo"{}}},
                                   {{"type": "LevelSaveControl"}}], "children": [{}]}})",
                                name, info.empty() ? "" : ", " + info, children));
    }

    // The game scene's control object; GameControl plays the level in the first frame.
    void BuildScene(bool withGameControl = true) {
        engine::GameObject* control = rt->CreateObject("Game Control");
        creator = control->AddComponent<Game::LevelCreator>();
        creator->prefabNorixDark.path = "player/NorixDark";
        control->AddComponent<Game::StartControl>();
        if (withGameControl) gameControl = control->AddComponent<Game::GameControl>();
    }

    // An object with a box collider that can enter triggers.
    engine::BoxCollider* Visitor(const std::string& name, const engine::Vector3& position) {
        engine::GameObject* go = rt->CreateObject(name);
        go->transform().SetPosition(position);
        return go->AddComponent<engine::BoxCollider>();
    }

    static std::string RealContent() { return std::string(NORIX_TEST_DATA) + "/../../content"; }
    static Tarn::PlayerDataControl& Progress() { return *Tarn::PlayerDataControl::Instance(); }
    static Tarn::DefaultDataControl& Settings() { return *Tarn::DefaultDataControl::Instance(); }

    Game::LevelCreator* creator = nullptr;
    Game::GameControl* gameControl = nullptr;
};

} // namespace gametest
