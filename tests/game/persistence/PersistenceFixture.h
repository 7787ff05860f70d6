// A launch of the game's persistence in a fresh data folder: a runtime, a scene holding a SaveLoad,
// and the log lines it wrote. Relaunch() starts over on the same folder, as a second run would.
#pragma once
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/persistence/FileNames.h"
#include "game/persistence/PersistenceTypes.h"
#include "game/persistence/SaveLoad.h"
#include "tests/engine/storage/TempDataDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace norix_test {

class PersistenceTest : public testing::Test {
  protected:
    void SetUp() override {
        auto& registry = engine::ComponentRegistry::Global();
        if (!registry.Has("SaveLoad")) Tarn::RegisterPersistenceTypes(registry);
        engine::Log::SetListener([this](engine::LogLevel level, const std::string& text) {
            logs.push_back({level, text});
        });
    }
    void TearDown() override {
        rt.reset();
        Tarn::SaveLoad::NewRun(); // no failed save is left to the next test
        engine::Log::SetListener(nullptr);
    }

    // A scene whose one object holds a SaveLoad with these designer fields; runs its first frame.
    Tarn::SaveLoad* Launch(const nlohmann::json& fields = nlohmann::json::object()) {
        Instantiate(fields);
        rt->Step(1.0f / 60);
        return Tarn::SaveLoad::Instance();
    }
    Tarn::SaveLoad* Relaunch(const nlohmann::json& fields = nlohmann::json::object()) {
        rt.reset();
        rt = std::make_unique<engine::Runtime>();
        return Launch(fields);
    }
    void Instantiate(const nlohmann::json& fields) {
        nlohmann::json component = fields;
        component["type"] = "SaveLoad";
        nlohmann::json scene = {{"objects", {{{"name", "Save Load"}, {"components", {component}}}}}};
        engine::Template::Parse(scene, "test scene").InstantiateScene();
    }

    std::string Path(const char* fileName) const { return Tarn::SaveLoad::FilePath(fileName); }
    template <class T> T Stored(const char* fileName) {
        auto record = Tarn::SaveLoad::LoadData<T>(fileName);
        EXPECT_TRUE(record.has_value()) << fileName;
        return record.value_or(T{});
    }
    int Count(engine::LogLevel level, const std::string& part) const {
        int n = 0;
        for (auto& [l, text] : logs)
            if (l == level && text.find(part) != std::string::npos) ++n;
        return n;
    }

    TempDataDir dir;
    std::unique_ptr<engine::Runtime> rt = std::make_unique<engine::Runtime>();
    std::vector<std::pair<engine::LogLevel, std::string>> logs;
};

} // namespace norix_test
