/*
 * Runs the shipped content folder through the engine's readers, then checks that a few templates
 * come out wired together. Set-up points the content path at the real folder before the runtime
 * starts. The folder walk picks one reader per file from a first-match table and watches the
 * fixture's `errors` list for growth after each file. The other tests instantiate single templates
 * and follow the links between their components.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Camera.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "game/camera/CameraTracker.h"
#include "game/level/LevelCreator.h"
#include "game/level/LevelExit.h"
#include "game/level/LevelExitTrigger.h"
#include "game/level/SavePoint.h"
#include "tests/game/core/GameFixture.h"

#include <filesystem>
#include <fstream>

using namespace gametest;

namespace {

// The shipped templates of the level flow, loaded from the game's own content folder.
class CoreContentTest : public GameFixture {
  protected:
    // The order matters: the base set-up points the content path at its empty temporary folder, so
    // the real one has to be set after it and before the runtime exists. The base tear-down still
    // removes only the temporary folder.
    void SetUp() override {
        GameFixture::SetUp();
        engine::ContentPaths::SetContentDir(std::string(NORIX_TEST_DATA) + "/../../content");
        Start();
    }
    // A failed load is recorded as a failure and returns null, so callers assert on the result
    // before using it. EXPECT is used because gtest's ASSERT macros need a function returning
    // void.
    engine::GameObject* Make(const std::string& path) {
        const engine::Template& t = engine::Resources::Load(path);
        EXPECT_TRUE(t) << path;
        return t ? engine::Instantiate(t, {0, 0, 0}, engine::math::kIdentity) : nullptr;
    }
};

// Every file under content/ is read by the reader it is made for; a file of a kind this walk does not
// know fails it, so a new kind of content gets a reader here too.
TEST_F(CoreContentTest, EveryContentFileLoadsCleanly) {
    namespace fs = std::filesystem;
    const fs::path root = std::string(NORIX_TEST_DATA) + "/../../content";
    enum class Reader {
        Template,  // loaded and instantiated
        Scene,     // loaded only: instantiating it would start the game
        Animator,  // an animator controller
        Project,   // the project settings
        Elsewhere, // read by a tool or the app, whose own tests load every one (named in `why`)
        Image,     // a PNG, read by the renderer
    };
    struct Rule {
        const char* prefix; // path under content/
        const char* extension;
        Reader reader;
        const char* why = "";
    };
    // The first rule whose prefix and extension both match wins, so narrow prefixes stand above
    // wide ones. "levels/source/a.json" stops at Elsewhere; with "levels/" first it would be
    // loaded as a scene. The empty prefix fits every path, so the Template rule has to stay last.
    const Rule rules[] = {
        {"project.json", ".json", Reader::Project},
        {"animators/", ".json", Reader::Animator},
        {"scenes/sandbox/", ".json", Reader::Elsewhere, "sandbox scenes, played by tests/sandbox"},
        {"scenes/", ".json", Reader::Scene},
        {"levels/source/", ".json", Reader::Elsewhere, "level generator input (tests/tools)"},
        {"levels/", ".json", Reader::Scene},
        {"game/GameControl.json", ".json", Reader::Scene}, // plays the selected level at its first frame
        {"audio/recipes.json", ".json", Reader::Elsewhere, "sound generator input, run by every build"},
        {"config/storelinks.json", ".json", Reader::Elsewhere,
         "store links, read by UIs::AppURL (FrontEndTest)"},
        {"config/build.json", ".json", Reader::Elsewhere, "the services' configuration (ServicesConfigTest)"},
        {"replays/", ".replay", Reader::Elsewhere, "ShippedReplaysTest plays every one"},
        {"replays/", ".route", Reader::Elsewhere, "the routes the replays were recorded from"},
        {"", ".png", Reader::Image},
        {"", ".json", Reader::Template},
    };
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // The generic form uses forward slashes on every platform, as the prefixes do.
        const std::string path = fs::relative(entry.path(), root).generic_string();
        const std::string extension = entry.path().extension().string();
        const Rule* rule = nullptr;
        // Searching backwards from position 0 can match only at the start, which makes rfind a
        // starts-with test.
        for (const Rule& r : rules)
            if (path.rfind(r.prefix, 0) == 0 && extension == r.extension) {
                rule = &r;
                break;
            }
        ++files;
        if (!rule) {
            ADD_FAILURE() << path << ": no reader for this kind of content file";
            continue;
        }
        // Resources are named without their extension: "world/LevelExit.json" becomes
        // "world/LevelExit".
        const std::string contentPath = path.substr(0, path.size() - extension.size());
        // A reader may log an error and still return something; comparing the count afterwards
        // ties such an error to this file.
        const size_t errorsBefore = errors.size();
        switch (rule->reader) {
        // A scene lying outside the scene folders lands here and fails, and is not instantiated.
        // The instances made here are left alive for the frames run after the walk.
        case Reader::Template: {
            const engine::Template& t = engine::Resources::Load(contentPath);
            EXPECT_TRUE(t && !t.isScene()) << path;
            if (t && !t.isScene()) {
                EXPECT_NE(engine::Instantiate(t, {0, 0, 0}, engine::math::kIdentity), nullptr) << path;
            }
            break;
        }
        case Reader::Scene:
            EXPECT_TRUE(engine::Resources::Load(contentPath)) << path;
            break;
        case Reader::Animator:
            EXPECT_NE(engine::AnimatorController::Load(contentPath), nullptr) << path;
            break;
        // Unlike the other readers, this one takes the full file path, extension included.
        case Reader::Project: {
            engine::Project project;
            EXPECT_TRUE(project.Load(entry.path().string())) << path;
            break;
        }
        // Only the eight signature bytes are compared, not the picture. A shorter file leaves
        // zeros in the buffer and so fails. The explicit length makes both strings exactly eight
        // bytes.
        case Reader::Image: {
            std::ifstream in(entry.path(), std::ios::binary);
            char signature[8] = {};
            in.read(signature, sizeof signature);
            EXPECT_EQ(std::string(signature, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
            break;
        }
        // The only check made here is that the file is not empty.
        case Reader::Elsewhere:
            EXPECT_GT(fs::file_size(entry.path()), 0u) << path << " (" << rule->why << ")";
            break;
        }
        EXPECT_EQ(errors.size(), errorsBefore) << path << ": " << (errors.empty() ? "" : errors.back());
    }
    // Without a minimum, a nearly empty folder would pass with hardly anything checked.
    EXPECT_GT(files, 50) << "the content folder was not found at " << root;
    // Errors that show only once the instantiated objects are stepped are caught here.
    // `errors.front()` is evaluated only on failure, when the list has an entry.
    Frames(2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// No frame is run, so the camera and the dark area must be in place as soon as Instantiate
// returns.
TEST_F(CoreContentTest, TheRigCarriesTheMainCameraAndAHiddenDarkArea) {
    engine::GameObject* rig = Make("game/CameraRig");
    ASSERT_NE(rig, nullptr);
    auto* tracker = rig->GetComponent<CameraControl::CameraTracker>();
    ASSERT_NE(tracker, nullptr);
    EXPECT_EQ(engine::Camera::main(), tracker->cam.get());
    ASSERT_TRUE(tracker->darkArea);
    EXPECT_FALSE(tracker->darkArea->activeSelf());
}

TEST_F(CoreContentTest, TheDoorFindsItsTriggerAndAnimatorAndTheSavePointIsATrigger) {
    engine::GameObject* door = Make("world/LevelExit");
    ASSERT_NE(door, nullptr);
    auto* exit = door->GetComponent<Game::LevelExit>();
    ASSERT_NE(exit, nullptr);
    ASSERT_TRUE(exit->levelExitTrigger);
    // The link is checked in both directions: the door knows its trigger, and the trigger leads
    // back to this same door.
    EXPECT_EQ(exit->levelExitTrigger->levelExit.get(), exit);
    EXPECT_TRUE(exit->levelExitTrigger->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_TRUE(exit->animator);
    ASSERT_TRUE(exit->doorEffect);
    EXPECT_FALSE(exit->doorEffect->activeSelf());
    engine::GameObject* save = Make("world/SavePoint");
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->GetComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_NE(save->GetComponent<Game::SavePoint>(), nullptr);
}

// Not stepped: the control object would play the selected level at once.
TEST_F(CoreContentTest, TheControlObjectNamesTheShippedPlayerTemplate) {
    engine::GameObject* control = Make("game/GameControl");
    ASSERT_NE(control, nullptr);
    auto* creator = control->GetComponent<Game::LevelCreator>();
    ASSERT_NE(creator, nullptr);
    // The template is held as a path string, so renaming the file would go unnoticed by the
    // compiler; loading it here catches that.
    EXPECT_TRUE(engine::Resources::Load(creator->prefabNorixDark.path)) << creator->prefabNorixDark.path;
}

} // namespace
