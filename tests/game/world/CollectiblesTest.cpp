/*
 * Checks that gold and stones are collected once, that a continue brings them back as they were at
 * the last checkpoint, and that grass fits its block. In the checkpoint tests pieces are created
 * under one level object, Gather registers them, Checkpoint records their state and Restore plays
 * it back, and the calls have to come in that order. A plain body takes Norix's place: it is put
 * onto or away from a piece, and a few frames are run for the contact to be noticed. Results are
 * read from the pieces and from the HUD panels.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/level/LevelSaveControl.h"
#include "game/level/SavePoint.h"
#include "game/ui/PanelGolds.h"
#include "game/ui/PanelUp.h"
#include "game/world/Gold.h"
#include "game/world/GrassControl.h"
#include "game/world/Stone.h"
#include "tests/game/ui/HudFixture.h"

namespace uitest {
namespace {

// Adds a level with a save control to the HUD world. Pieces belong under that level object, and
// the panels are shown first because pickups are counted there.
class CollectiblesTest : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        ShowHUD();
        level = rt->CreateObject("Level");
        saves = level->AddComponent<Game::LevelSaveControl>();
    }
    Game::Gold* AddGold(const engine::Vector3& at, int value) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load("world/Gold"), at,
                                                     engine::math::kIdentity, &level->transform());
        auto* gold = go->GetComponent<Game::Gold>();
        // Set before any frame has run, so the label that the piece shows is written from this
        // value and not from the prefab's.
        gold->value = value;
        return gold;
    }
    Game::Stone* AddStone(const engine::Vector3& at) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load("world/StoneGreen"), at,
                                                     engine::math::kIdentity, &level->transform());
        return go->GetComponent<Game::Stone>();
    }
    // Gathers the level's checkpoint-aware objects, as the level's first frame does.
    void Gather() {
        saves->LoadAllSaveableObjects();
        Frames(2);
    }
    void Checkpoint() {
        // Makes its own save point and saves directly, so no body has to walk into one.
        auto* point = rt->CreateObject("Save Point")->AddComponent<Game::SavePoint>();
        saves->SaveLevel(*point);
    }
    // A continue: every object back, one per frame.
    void Restore() {
        bool done = false;
        saves->LoadObjects([&done](bool ok) { done = ok; });
        // Waits at most 20 frames. With one object restored per frame, a test with more objects
        // than that needs a higher limit.
        for (int i = 0; i < 20 && !done; ++i)
            Frames(1);
        // A failed ASSERT leaves only this helper, and the calling test carries on with its own
        // checks.
        ASSERT_TRUE(done);
    }
    // Norix's body: tagged, on its layer, with a body that code moves.
    engine::GameObject* MakeNorixBody(const engine::Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Body");
        go->tag = "Norix";
        go->layer = rt->project().LayerIndex("Norix");
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        go->AddComponent<engine::BoxCollider>();
        return go;
    }
    int LevelGolds() const { return UIs::PanelGolds::Instance()->CurrentLevelGolds; }
    std::string Counter() const { return Get<engine::Text>("Top Bar/Gold/Value")->text; }

    engine::GameObject* level = nullptr;
    Game::LevelSaveControl* saves = nullptr;
};

TEST_F(CollectiblesTest, NorixPicksUpGoldWhichAContinueFromAnEarlierCheckpointGivesBack) {
    // Worth 25 and lying at x = 4, while the checkpoint is taken with the body not yet made. The
    // continue therefore has to take the whole 25 back.
    Game::Gold* gold = AddGold({4, 1, 0}, 25);
    Gather();
    EXPECT_EQ(gold->TMPGoldValue->text, "25");
    Checkpoint();
    engine::GameObject* body = MakeNorixBody({0, 1, 0});
    Frames(2);
    body->transform().SetPosition({4, 1, 0});
    Frames(3);
    EXPECT_EQ(LevelGolds(), 25);
    EXPECT_EQ(Counter(), "25");
    // The value is paid at once, but the piece takes time to vanish. It is already marked as
    // hiding here and becomes inactive within the next 40 frames.
    EXPECT_TRUE(gold->IsHiding());
    Frames(40);
    EXPECT_FALSE(gold->gameObject().activeSelf());

    body->transform().SetPosition({-20, 1, 0}); // the player is gone before the continue
    Frames(2);
    Restore();
    // This would be 25 again if the body still stood at x = 4, because the restored piece would be
    // picked up a second time.
    EXPECT_EQ(LevelGolds(), 0);
    EXPECT_EQ(Counter(), "0");
    EXPECT_TRUE(gold->gameObject().activeSelf());
    EXPECT_NEAR(gold->transform().position().x, 4, 1e-5f);
    // It bobs again, and can be picked up again.
    float y0 = gold->transform().position().y;
    Frames(30);
    EXPECT_NE(gold->transform().position().y, y0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(CollectiblesTest, GoldPickedUpBeforeTheCheckpointStaysCollected) {
    // The 10 is taken before the checkpoint and the 15 after it. The total of 25 must fall back to
    // 10, with the first piece still removed and the second one back.
    Game::Gold* gold = AddGold({4, 1, 0}, 10);
    Game::Gold* later = AddGold({8, 1, 0}, 15);
    Gather();
    engine::GameObject* body = MakeNorixBody({4, 1, 0});
    Frames(3);
    Checkpoint();
    body->transform().SetPosition({8, 1, 0});
    Frames(3);
    EXPECT_EQ(LevelGolds(), 25);
    // The body stands on the second piece, so it has to be gone before the restore or it would
    // collect that piece again.
    engine::Destroy(body); // the player died
    Frames(1);
    Restore();
    EXPECT_EQ(LevelGolds(), 10);
    EXPECT_TRUE(gold->IsRemoved());
    EXPECT_FALSE(later->IsHiding());
}

TEST_F(CollectiblesTest, TwoCollidersEnteringTogetherPayAndFillOnce) {
    AddGold({4, 1, 0}, 10);
    Game::Stone* stone = AddStone({8, 1, 0});
    // Both stones are given to the HUD before either is touched. The one at x = 12 is never
    // reached, so a count of 1 and index 0 belong to the first stone.
    hud->GetComponent<UIs::PanelHUD>()->SetStones({stone, AddStone({12, 1, 0})});
    Gather();
    engine::GameObject* a = MakeNorixBody({4, 1, 0});
    // Overlaps the other body with an offset of 0.2, so both colliders enter the piece together.
    // Paying for each of them would give 20.
    engine::GameObject* b = MakeNorixBody({4, 1.2f, 0});
    Frames(3);
    EXPECT_EQ(LevelGolds(), 10);
    a->transform().SetPosition({8, 1, 0});
    b->transform().SetPosition({8, 1.2f, 0});
    Frames(3);
    EXPECT_EQ(UIs::PanelUp::Instance()->collectedStoneCount, 1);
    EXPECT_EQ(stone->PanelUpCollectIndex(), 0);
}

TEST_F(CollectiblesTest, GoldBobsAsAPingPongOnTheSharedClock) {
    struct Case {
        float x, length, expected;
    };
    // The value climbs to the length and comes back, repeating every two lengths. For 0.2 with
    // length 0.15 it is 0.05 past the top, so 0.1; 0.36 is 0.06 into the second round. A length of
    // zero must give 0, where a plain remainder by zero would give no number.
    const Case cases[] = {{0, 0.15f, 0},    {0.15f, 0.15f, 0.15f}, {0.2f, 0.15f, 0.1f},
                          {0.3f, 0.15f, 0}, {0.36f, 0.15f, 0.06f}, {1.0f, 0.0f, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(Game::Gold::PingPong(c.x, c.length), c.expected, 1e-6f) << c.x;
    // Two pieces placed at different times rise and fall together.
    Game::Gold* first = AddGold({0, 1, 0}, 10);
    // The second piece starts 17 frames later. If each piece timed its own bobbing, they would be
    // out of step below.
    Frames(17);
    Game::Gold* second = AddGold({2, 1, 0}, 10);
    Frames(25);
    EXPECT_NEAR(first->transform().position().y, second->transform().position().y, 1e-5f);
    // Rules out that the heights agree merely because neither piece moved from 1.
    EXPECT_GT(first->transform().position().y, 1.0f);
}

struct GrassCase {
    bool isDisableGrass;
    float width;
    bool grown;
};

TEST_F(CollectiblesTest, GrassCoversTheTopOfItsBlockUnlessTheBlockRefusesIt) {
    // At width 8 the strip's sprite is 1 wide, at width 3 it is 0.375. Both need a world scale of
    // 8 to span the block, so the narrower case shows that the parent's scale is made up for.
    const GrassCase cases[] = {{false, 8, true}, {false, 3, true}, {true, 8, false}};
    for (const GrassCase& c : cases) {
        engine::GameObject* block = rt->CreateObject("Block");
        block->transform().SetPosition({10, 2, 0});
        block->transform().SetLocalScale({c.width, 1, 1});
        auto* grass = block->AddComponent<Game::GrassControl>();
        grass->prefabGrass.path = "world/Grass";
        grass->isDisableGrass = c.isDisableGrass;
        // What the level set-up does in a grass level.
        if (!grass->IsDisableGrass()) grass->SetGrass(true);
        // Asserted because the strip is used right below and would be null if the grass had not
        // grown.
        ASSERT_EQ(grass->Grass() != nullptr, c.grown);
        if (!c.grown) continue;
        engine::GameObject* strip = grass->Grass();
        EXPECT_EQ(strip->transform().parent(), &block->transform());
        // The block's position is its left edge, so the strip's centre is half a width further: 14
        // for width 8, 11.5 for width 3.
        EXPECT_NEAR(strip->transform().position().x, 10 + c.width * 0.5f, 1e-4f);
        EXPECT_NEAR(strip->transform().position().z, -0.49f, 1e-5f);
        auto* sprite = strip->GetComponent<engine::SpriteRenderer>();
        EXPECT_NEAR(sprite->size.x, c.width * 0.125f, 1e-5f);
        EXPECT_NEAR(sprite->size.y, 0.2f, 1e-5f);
        // It spans the block: sprite width times the strip's own world scale.
        EXPECT_NEAR(sprite->size.x * strip->transform().lossyScale().x, c.width, 1e-3f);
        grass->SetGrass(false);
        EXPECT_EQ(grass->Grass(), nullptr);
        // Read with no frame in between: the strip must be switched off at once, not at some later
        // frame.
        EXPECT_FALSE(strip->activeSelf());
    }
}

} // namespace
} // namespace uitest
