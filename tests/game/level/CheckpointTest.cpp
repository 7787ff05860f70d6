/*
 * Checks what a checkpoint records and what a restore brings back. Collected objects are parked
 * far below the level and later deactivated; a newly reached save point settles what stays
 * collected and where dynamic objects return to. The restore then walks the list of saveables from
 * last to first, one entry per frame, and reports when it is done. The tests trigger save points
 * by calling OnTriggerEnter directly, so no physics contact is needed, and the last test follows
 * the same path through the game's Continue.
 */
#include "game/level/SavePoint.h"
#include "game/player/Norix.h"
#include "tests/game/level/LevelFixture.h"

using namespace gametest;
using engine::Vector3;
using Game::Saveable;
using Game::SavePoint;

namespace {

class CheckpointTest : public LevelFixture {
  protected:
    // Three checkpoint-aware objects (C moves, so it is dynamic) and two save points.
    void CreateLevel() {
        // B sits one level down under Row, so the list is complete only if the search goes below
        // the root's direct children.
        WriteLevel("levels/Normal/Level 00", "Level", R"(
            {"name": "A", "position": [1, 0, 0], "components": [{"type": "FixtureSaveable"}]},
            {"name": "Row", "children": [
                {"name": "B", "position": [2, 0, 0], "components": [{"type": "FixtureSaveable"}]}]},
            {"name": "C", "position": [3, 0, 0], "components": [{"type": "FixtureSaveable", "isDynamic": true}]},
            {"name": "P1", "position": [5, 0, 0], "components": [{"type": "SavePoint"}]},
            {"name": "P2", "position": [10, 0, 0], "components": [{"type": "SavePoint"}]})");
        BuildScene(false);
        ASSERT_TRUE(creator->CreateLevel(0));
        Frames(1);
        save = creator->levelSaveControl.get();
        ASSERT_NE(save, nullptr);
        ASSERT_EQ(save->saveableObjects.size(), 3u);
        a = save->saveableObjects[0].get();
        b = save->saveableObjects[1].get();
        c = save->saveableObjects[2].get();
        p1 = Find("P1")->GetComponent<SavePoint>();
        p2 = Find("P2")->GetComponent<SavePoint>();
        visitor = Visitor("Visitor", {0, 0, 0});
    }
    engine::GameObject* Find(const std::string& name) const {
        return &creator->levelInfo->transform().Find(name)->gameObject();
    }
    static Vector3 At(const Saveable* s) { return s->transform().position(); }
    // Runs the restore; the number of frames until it reported completion.
    int Restore() {
        bool done = false;
        save->LoadObjects([&](bool isDone) { done = isDone; });
        int frames = 0;
        // The limit of 20 frames turns a restore that never reports completion into a wrong count
        // instead of an endless loop.
        while (!done && frames < 20) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    Game::LevelSaveControl* save = nullptr;
    Saveable *a = nullptr, *b = nullptr, *c = nullptr;
    SavePoint *p1 = nullptr, *p2 = nullptr;
    engine::BoxCollider* visitor = nullptr;
};

TEST_F(CheckpointTest, TheLevelsSaveablesAreGatheredInHierarchyOrderAndParkAtTheirOwnDepths) {
    CreateLevel();
    EXPECT_EQ(a->gameObject().name, "A");
    EXPECT_EQ(b->gameObject().name, "B");
    EXPECT_EQ(c->gameObject().name, "C");
    for (Saveable* s : {a, b, c})
        s->RemoveObject();
    // Each place in the list parks 10 units deeper than the one before: C has index 2, so -100 - 2
    // * 10 = -120.
    EXPECT_EQ(At(a), Vector3(0, 0, -100));
    EXPECT_EQ(At(b), Vector3(0, 0, -110));
    EXPECT_EQ(At(c), Vector3(0, 0, -120));
    // Still active for its own effects, then out of play.
    Frames(27);
    EXPECT_TRUE(a->gameObject().activeSelf());
    Frames(5);
    // Together the two checks bracket the delay: still active after 27 frames, inactive after 27 +
    // 5 = 32.
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(a->IsHiding());
}

TEST_F(CheckpointTest, ACheckpointKeepsWhatWasCollectedBeforeItAndTheRestComesBackLastFirst) {
    CreateLevel();
    a->RemoveObject(); // collected before the save point: gone for good
    // C is moved both before and after the checkpoint. Ending at (3, 3, 0) can then come just from
    // the checkpoint's record, not from the level start (3, 0, 0) or its last place (9, 9, 0).
    c->transform().SetPosition({3, 3, 0});
    b->transform().SetPosition({7, 7, 0}); // not dynamic: its record stays the level start
    p1->OnTriggerEnter(*visitor);
    EXPECT_TRUE(p1->IsTriggered);
    // The return point lies 1.5 above the save point, which stands at (5, 0, 0).
    EXPECT_EQ(save->savedPosition, Vector3(5, 1.5f, 0));
    EXPECT_TRUE(a->IsRemoved());
    b->RemoveObject(); // collected after it: comes back
    c->transform().SetPosition({9, 9, 0});
    // Longer than the 32 frames by which a removed object is inactive, so B has to be reactivated
    // by the restore and not merely moved.
    Frames(40);

    EXPECT_EQ(Restore(), 3); // one frame per object, the skipped one included
    EXPECT_EQ(restores, (std::vector<std::string>{"C", "B"}));
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_EQ(At(a), Vector3(0, 0, -100));
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_FALSE(b->IsHiding());
    EXPECT_EQ(At(b), Vector3(2, 0, 0));
    EXPECT_EQ(At(c), Vector3(3, 3, 0));
}

TEST_F(CheckpointTest, ARestoreOneFrameAfterARemovalIsNotUndoneByThePendingDeactivation) {
    CreateLevel();
    b->RemoveObject();
    Restore();
    // Long enough for the deactivation that the removal scheduled to come due. If the restore left
    // it pending, B would be switched off here, after it had come back.
    Frames(40);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(At(b), Vector3(2, 0, 0));
}

TEST_F(CheckpointTest, OnlyANewSavePointRecordsAndWalkingBackMovesTheReturnPoint) {
    CreateLevel();
    p1->OnTriggerEnter(*visitor);
    c->transform().SetPosition({4, 4, 0});
    p1->OnTriggerEnter(*visitor); // still the active one: nothing recorded
    // startPosition is where a restore puts the object. It changes to (4, 4, 0) further down, when
    // p2 is reached for the first time.
    EXPECT_EQ(c->startPosition, Vector3(3, 0, 0));

    p2->OnTriggerEnter(*visitor);
    EXPECT_FALSE(p1->IsTriggered);
    EXPECT_TRUE(p2->IsTriggered);
    EXPECT_EQ(save->savedPosition, Vector3(10, 1.5f, 0));
    EXPECT_EQ(c->startPosition, Vector3(4, 4, 0));

    // p1 was released when p2 took over, so touching it again counts as a change of save point and
    // the return point goes back with it.
    p1->OnTriggerEnter(*visitor);
    EXPECT_TRUE(p1->IsTriggered);
    EXPECT_FALSE(p2->IsTriggered);
    EXPECT_EQ(save->lastSavePoint.get(), p1);
    EXPECT_EQ(save->savedPosition, Vector3(5, 1.5f, 0));
}

TEST_F(CheckpointTest, EntriesWhoseObjectsAreGoneAreSkippedAndTheRestoreGoesOn) {
    CreateLevel();
    a->RemoveObject();
    // The destroyed object leaves its entry in the list. The restore still spends a frame on it,
    // which is why the count stays 3 while two objects come back. A returns as well, because no
    // save point was reached after its removal.
    engine::Destroy(&b->gameObject());
    Frames(1);
    EXPECT_EQ(Restore(), 3);
    EXPECT_EQ(restores, (std::vector<std::string>{"C", "A"}));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

class ContinueTest : public LevelFixture {};

TEST_F(ContinueTest, BeforeAnySavePointThePlayerComesBackWhereItWasFirstCreated) {
    // A replayed level: its gold goes in the first frame, while the checkpoint list already holds it.
    Progress().SelectedLevel = 5;
    // Selecting level 5 while the current one is 9 makes this a replay, which removes the gold.
    Progress().Data().CURRENT_LEVEL = 9;
    WriteLevel("levels/Normal/Level 05", "Level", R"(
        {"name": "Gold", "components": [{"type": "Gold"}]},
        {"name": "Box", "position": [4, 0, 0], "components": [{"type": "FixtureSaveable"}]})");
    BuildScene();
    Frames(3);
    auto* first = dynamic_cast<Game::Norix*>(creator->NorixDark());
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(creator->levelSaveControl->saveableObjects.size(), 2u);
    EXPECT_FALSE(creator->levelSaveControl->saveableObjects[0]); // the gold is gone

    // Moved well away from the start, so the position checked at the end cannot be the place where
    // the old player was lost.
    first->transform().SetPosition({20, 3, 0});
    engine::Destroy(&first->gameObject());
    Frames(1);
    gameControl->Continue();
    EXPECT_TRUE(gameControl->IsNorixRecreate());
    int frames = 0;
    // Continue does not create the player at once: the restore has to pass through both entries
    // first, the empty one for the gold included.
    while (!creator->NorixDark() && frames < 10) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 2); // one frame per checkpoint entry, then the player
    ASSERT_NE(creator->NorixDark(), nullptr);
    EXPECT_EQ(dynamic_cast<Game::Norix*>(creator->NorixDark())->transform().position(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(restores, std::vector<std::string>{"Box"});
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
