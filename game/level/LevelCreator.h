// Turns the selected level number and difficulty into a live level from its template, and creates
// the player, fresh at the level's start or, after a continue, at the checkpoint once the level's
// objects are back in place.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "game/core/DifficultyLevel.h"
#include "game/core/IChaser.h"
#include "game/core/INorix.h"
#include "game/core/INorixCreator.h"
#include "game/core/SceneInstance.h"
#include <vector>

#include <functional>
#include <string>

namespace Game {

class Boss;

class LevelInfo;
class LevelSaveControl;

class LevelCreator : public engine::Behaviour, public SceneInstance<LevelCreator>, public INorixCreator {
  public:
    engine::TemplateRef prefabNorixDark;
    engine::Ref<engine::GameObject> startPoint;
    bool isCreateAtStartPoint = false;
    bool isDisableCreateGround = false; // test switch: use the level already placed in the scene
    bool isDisableEnemies = false;      // test switch: remove every enemy after creation
    engine::Ref<LevelInfo> levelInfo;
    engine::Ref<LevelSaveControl> levelSaveControl;
    // The level's chasing death, rising dark mud and rising water, when it has them.
    engine::Ref<IChaser> followDeath;
    engine::Ref<IChaser> followDarkMud;
    engine::Ref<IChaser> waterBig;
    std::vector<engine::Ref<Boss>> bosses; // every boss of the level, handed to each new player
    bool IsGrassEnable = false;            // the level's isGrassOn

    // When a level cannot be played: no template even in the "Normal" folder, or one that does not
    // load or build. Unset, the game goes back to the menu; a run started straight into a level sets
    // it to stop with an error instead.
    static constexpr int MAX_LEVEL_OBJECTS = 5000; // nested templates included
    static inline std::function<void(const std::string& templatePath)> onLevelFailed;
    // Without the hook, the text the menu shows about the level that could not be played; empty once
    // taken, or when none failed.
    static std::string TakeFailureMessage();

    static void Describe(engine::TypeBuilder<LevelCreator>& b);

    // "levels/<difficulty folder>/Level NN", the content path of a level template.
    static std::string TemplatePath(Constants::DifficultyLevel difficulty, int levelIndex);
    static std::string DifficultyFolder(Constants::DifficultyLevel difficulty);
    // The template the level is built from at the current difficulty: its own version, else the normal
    // one; empty when neither exists.
    static std::string LevelPath(int levelIndex);

    void Awake() override;

    // False when the level could not be created (no template); the scene then leaves.
    bool CreateLevel(int levelIndex);
    void CreateNorix(bool isRecreate);
    void DestroyCurrentLevel();
    void SetGrassEnable(bool isGrassEnable) override { IsGrassEnable = isGrassEnable; }

    // The live player, or null.
    INorix* NorixDark() const { return norixDark_.get(); }

  private:
    LevelInfo* InstantiateLevel(int levelIndex);
    // Logs why the level cannot be played and tells the app (or goes back to the menu); null.
    static LevelInfo* LevelFailed(const std::string& path, int levelIndex, const char* what);
    static inline std::string failureMessage_;
    void FindSpecialObjects();
    void SetStones();
    void SetGameContinue();
    void SetDarkArea();
    void SetBossText();
    void DisableEnemies();
    void SetNorixDark(const engine::Vector3& createPos);
    void SetCamera();

    engine::Ref<INorix> norixDark_;
};

} // namespace Game
