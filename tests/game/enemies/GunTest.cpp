/*
 * Runs a wall gun, a spear gun, a laser gun and a laser head frame by frame and checks when they
 * fire, whom they hold in their sights and when they stop. One base fixture seeds the random
 * numbers and builds guns from templates; two further fixtures stand a laser gun or a laser head
 * above a floor. Time is counted in frames, sixty to the second, so a delay of 0.5 s appears as 30
 * frames. Bullets are counted over the whole scene, so tests with several cases destroy their gun
 * and run a frame before the next case starts.
 */
#include "tests/game/player/NorixFixture.h"

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/LaserGun.h"
#include "game/enemies/LaserHead.h"
#include "game/enemies/SpearGun.h"
#include "game/enemies/WallGun.h"

using namespace playertest;
using engine::Vector3;
using Status = Game::LaserGun::TargetStatus;

namespace {

class GunTest : public NorixFixture {
  protected:
    // The first sweep's side and a laser head's first end are random; each test draws the same ones.
    void SetUp() override {
        // The seed is set after the base set-up, so whatever random numbers that may draw cannot
        // shift the sequence the test sees.
        NorixFixture::SetUp();
        engine::Random::Seed(seed);
    }
    // The path and T have to agree, because the component is handed back without a check. The
    // rotation turns the whole gun object about z.
    template <class T> T* Gun(const std::string& path, const Vector3& at, float zDegrees = 0) {
        engine::GameObject* go = Instance(path, at);
        go->transform().SetRotation(engine::math::Euler({0, 0, zDegrees}));
        return go->GetComponent<T>();
    }
    // Counts the bullets of every gun in the scene, not those of one gun.
    int Bullets() const { return static_cast<int>(engine::FindObjectsOfType<Game::Bullet>().size()); }
    // The player standing still where he is put: only the guns move things here.
    Game::Norix* StillNorix(const Vector3& at) {
        // A kinematic body is moved by neither gravity nor hits, so he stays put until a test sets
        // his transform.
        Game::Norix* norix = SpawnNorix(at, false);
        norix->GetComponent<engine::Rigidbody>()->SetKinematic(true);
        return norix;
    }
    // Read once in SetUp, so changing it in a test body has no effect unless the generator is
    // seeded again there.
    uint64_t seed = 1;
};

} // namespace

TEST_F(GunTest, AWallGunFiresOnItsFirstFrameThenEveryRepeatTimeAlongItsDirection) {
    // The sign is the expected side of flight: at speed 10, LEFT must give a velocity of (-10, 0,
    // 0). NONE is expected to fire to the left as well.
    struct Case {
        Constants::Directions direction;
        float sign;
    } cases[] = {{Constants::Directions::LEFT, -1},
                 {Constants::Directions::RIGHT, 1},
                 {Constants::Directions::NONE, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.direction));
        auto* gun = Gun<Game::WallGun>("enemies/WallGun", {0, 50, 0});
        // Speed 10 and a repeat time of 0.5 s, which is 30 frames: shots are due on frames 1 and
        // 31.
        gun->SetWallGun(c.direction, 10, 0.5f);
        Frames(1);
        ASSERT_EQ(Bullets(), 1);
        Game::Bullet* first = engine::FindObjectsOfType<Game::Bullet>().front();
        EXPECT_EQ(first->transform().parent(), &gun->transform());
        EXPECT_EQ(first->velocity, Vector3(10 * c.sign, 0, 0));
        // Frames 2 to 30 must bring nothing; the single frame after them is frame 31.
        Frames(29);
        EXPECT_EQ(Bullets(), 1);
        Frames(1);
        EXPECT_EQ(Bullets(), 2);
        // The bullets are children of the gun and go with it. Without this the next case would not
        // start its count from zero.
        engine::Destroy(&gun->gameObject());
        Frames(1);
    }
}

TEST_F(GunTest, AGunLeftFiringForMinutesKeepsOnlyItsLastTenSecondsOfBullets) {
    auto* gun = Gun<Game::WallGun>("enemies/WallGun", {0, 50, 0});
    // One shot each 0.1 s for 120 s makes about 1200 bullets, while a life of 10 s leaves 10 / 0.1
    // = 100 of them in the air at a time.
    gun->SetWallGun(Constants::Directions::LEFT, 5, 0.1f);
    int most = 0;
    for (int second = 0; second < 120; ++second) {
        Frames(60);
        most = std::max(most, Bullets());
    }
    // One more or less than 100 is allowed, since a birth and a death can fall on either side of
    // the frame where the count is taken.
    EXPECT_LE(most, 101);
    EXPECT_GE(most, 99);
}

TEST_F(GunTest, AGunWithoutABulletTemplateStaysSilent) {
    struct Case {
        const char* name;
        const char* bullet;
    } cases[] = {
        {"none", ""}, {"missing file", "enemies/NoSuchBullet"}, {"no Bullet on it", "effects/MuzzleFlash"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* gun = Gun<Game::WallGun>("enemies/WallGun", {0, 50, 0});
        gun->prefabBullet = {c.bullet};
        auto* spear = Gun<Game::SpearGun>("enemies/SpearGun", {5, 5, 0});
        spear->prefabBulletSpearGun = {c.bullet};
        // Puts ground under the spear gun at x = 5, so its silence is due to the template and not
        // to having nothing to aim at.
        Block(0, 10, 0);
        Frames(120);
        EXPECT_EQ(Bullets(), 0);
        // The wall gun must also have dropped its repeating call, not just go on repeating it
        // without a bullet.
        EXPECT_FALSE(gun->IsInvoking());
        engine::Destroy(&gun->gameObject());
        engine::Destroy(&spear->gameObject());
        Frames(1);
    }
    errors.clear(); // the broken template path is logged as an error by the loader
}

TEST_F(GunTest, ASpearGunWaitsItsDelayThenDropsOntoTheGroundBelowIt) {
    Block(-5, 5, 1);
    auto* gun = Gun<Game::SpearGun>("enemies/SpearGun", {0, 6, 0});
    // A repeat time of 1 s, a bullet speed of 10 and a delay of 0.5 s before the first shot.
    gun->SetSpearGun(1, 10, 0.5f);
    Frames(1);
    // The target is the point on the ground straight below the gun: its own x, and the top of the
    // block at y = 1.
    EXPECT_EQ(gun->bulletTargetPos, Vector3(0, 1, 0));
    EXPECT_EQ(Bullets(), 0);
    int first = FramesUntil([&] { return Bullets() > 0; }, 120);
    // The delay of 0.5 s is 30 frames; the next shot then follows a full repeat time, 60 frames,
    // after this one.
    EXPECT_NEAR(first, 30, 1);
    int second = FramesUntil([&] { return Bullets() > 1; }, 120);
    EXPECT_NEAR(second, 60, 1);
}

TEST_F(GunTest, ASpearGunWithNoGroundBelowItNeverFires) {
    struct Case {
        const char* name;
        // The gun stands at y = 6, so a top at -95 lies 101 units below it, just beyond its reach.
        float groundTop;
    } cases[] = {{"no ground", -1000}, {"ground 100 below is too far", -95}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* ground = Block(-5, 5, c.groundTop);
        auto* gun = Gun<Game::SpearGun>("enemies/SpearGun", {0, 6, 0});
        // With no delay and a shot each 0.2 s, a gun that had found ground would fire about ten
        // times in the 120 frames.
        gun->SetSpearGun(0.2f, 10, 0);
        Frames(120);
        EXPECT_EQ(Bullets(), 0);
        engine::Destroy(&gun->gameObject());
        engine::Destroy(ground);
        Frames(1);
    }
}

// A ceiling gun at (0, 8) looking straight down at a floor; the player on the floor below it.
class LaserGunTest : public GunTest {
  protected:
    void SetUp() override {
        GunTest::SetUp();
        Block(-20, 20, 0);
        gun = Gun<Game::LaserGun>("enemies/LaserGun", {0, 8, 0});
        // A fixed sweep speed keeps the time to a lock-on independent of the value in the
        // template.
        gun->searchSpeed = 40;
    }
    // Frames until the gun locks on, at most `limit`.
    int FramesUntilLocked(int limit = 300) {
        // Returns the limit itself when no lock-on comes, so a caller can tell success by a
        // smaller number.
        return FramesUntil([&] { return !gun->isSearch; }, limit);
    }
    // A player the bullets cannot kill: only his body's trigger volume, which bullets pass through.
    Game::Norix* Dummy(const Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Dummy");
        go->transform().SetPosition(at);
        auto* norix = go->AddComponent<Game::Norix>();
        engine::GameObject* body = rt->CreateObject("Body", &go->transform());
        body->tag = "Norix";
        // The gun's rays find the player by this layer; a later test sets it to 0 to make him
        // invisible to them.
        body->layer = rt->project().LayerIndex("Norix");
        auto* box = body->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({1, 1, 1});
        return norix;
    }
    Game::LaserGun* gun = nullptr;
};

TEST_F(LaserGunTest, LocksOnAVisiblePlayerTurnsRedAndFollowsHim) {
    Game::Norix* norix = StillNorix({0.5f, 0.5f, 0});
    ASSERT_LT(FramesUntilLocked(), 300);
    EXPECT_EQ(gun->targetStatus, Status::AVAILABLE);
    EXPECT_EQ(gun->norix.get(), norix);
    Frames(1);
    EXPECT_EQ(gun->laserLine->colorGradient.Evaluate(0), gun->grColorRed.Evaluate(0));
    // He runs on within the range (10 degrees either way): the beam's end slides after him.
    for (int step = 1; step <= 7; ++step) {
        // The last step puts him at x = 1.2. Seen from the gun 7.5 units above him that is
        // atan(1.2 / 7.5), about 9 degrees, still inside the 10 allowed.
        norix->transform().SetPosition({0.5f + 0.1f * static_cast<float>(step), 0.5f, 0});
        Frames(1);
    }
    // The beam lags behind a moving target, so it gets time to catch up before its end is compared
    // with his position.
    Frames(20);
    EXPECT_FALSE(gun->isSearch);
    EXPECT_TRUE(engine::math::SamePosition(gun->laserLine->GetPosition(1), norix->transform().position()));
    // The barrel points along the body's downward axis, so the aim is the negated up vector. A dot
    // product over 0.999 means an error below about 2.6 degrees.
    Vector3 aim = -gun->body->transform().up();
    Vector3 toNorix = glm::normalize(norix->transform().position() - gun->body->transform().position());
    EXPECT_GT(glm::dot(aim, toNorix), 0.999f);
}

TEST_F(LaserGunTest, APlayerBehindCoverInsideTheFanIsNeverLockedOn) {
    StillNorix({1, 0.5f, 0});
    Block(-3, 3, 4, 0.5f); // a shelf between gun and player
    // Getting the limit back means that ten seconds of sweeping never led to a lock-on. The line
    // from the gun to the player crosses y = 4 near x = 0.5, well within the shelf.
    EXPECT_EQ(FramesUntilLocked(600), 600);
    EXPECT_TRUE(gun->isSearch);
    EXPECT_EQ(Bullets(), 0);
}

TEST_F(LaserGunTest, TheStatusFollowsItsRulesInOrder) {
    Game::Norix* norix = StillNorix({1, 0.5f, 0});
    FramesUntilLocked();
    // Each row sets position, hiding and death afresh, so nothing carries over from the row
    // before. The last row is hiding and dead at once, which shows that death is tested before
    // hiding.
    struct Case {
        const char* name;
        Vector3 at;
        bool hiding;
        bool dead;
        Status expected;
    } cases[] = {
        {"in view", {1, 0.5f, 0}, false, false, Status::AVAILABLE},
        {"out of the range fan", {8, 0.5f, 0}, false, false, Status::OUT_OF_RANGE},
        // The range test comes before hiding.
        {"hiding out of range", {8, 0.5f, 0}, true, false, Status::OUT_OF_RANGE},
        {"hiding in range", {1, 0.5f, 0}, true, false, Status::HIDING},
        {"dead", {1, 0.5f, 0}, true, true, Status::DEATH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        norix->transform().SetPosition(c.at);
        norix->cornerHideControl->IsHiding = c.hiding;
        norix->IsDeath = c.dead;
        // A single frame per case keeps the two out-of-range rows to two frames together, fewer
        // than the five that a lock-on survives in a later test.
        Frames(1);
        EXPECT_EQ(gun->GetTargetStatus(), c.expected);
    }
    engine::Destroy(&norix->gameObject());
    Frames(1);
    // The gun still refers to the destroyed player, and the emptied reference has to be reported
    // as a status of its own.
    EXPECT_EQ(gun->GetTargetStatus(), Status::REMOVED);
}

TEST_F(LaserGunTest, ABeamThatHitsNothingStillCountsAsInSightButAnythingElseInTheWayBlocks) {
    // A second gun far from the floor, and a player held by it whose body its rays do not see.
    auto* open = Gun<Game::LaserGun>("enemies/LaserGun", {60, 8, 0});
    // The floor ends at x = 20, so at x = 60 a ray that misses the dummy meets nothing at all.
    Game::Norix* norix = Dummy({60, 2, 0});
    norix->GetComponentInChildren<engine::BoxCollider>()->gameObject().layer = 0;
    Frames(1);
    // The target is set by hand because the search could not find a body that the rays do not see.
    open->norix = norix;
    EXPECT_EQ(open->GetTargetStatus(), Status::AVAILABLE);
    // A block with its top at y = 5, between the gun at 8 and the dummy at 2. Blocked sight gives
    // the same status as leaving the fan.
    Block(59, 61, 5, 1);
    Frames(1);
    EXPECT_EQ(open->GetTargetStatus(), Status::OUT_OF_RANGE);
}

TEST_F(LaserGunTest, ARangeNarrowerThanTheSweepIsWidenedToIt) {
    auto* other = Gun<Game::LaserGun>("enemies/LaserGun", {30, 8, 0});
    other->searchAngle = 40;
    other->rangeAngle = 10;
    // The fields are set before the gun's first frame, during which 10 is raised to 40. A player
    // found at 30 degrees of the sweep would otherwise already be outside the range.
    Frames(1);
    EXPECT_FLOAT_EQ(other->rangeAngle, 40);
}

TEST_F(LaserGunTest, BurstsSpeedUpToTheirLimitsAndRestartWithTheNextLockOn) {
    Game::Norix* norix = Dummy({0.5f, 0.5f, 0});
    FramesUntilLocked();
    // Delays 1.5, 1.35, 1.2 ... floored at 0.25 after 9 shots; speeds 30, 34 ... capped at 70 after 10.
    std::vector<float> delays, speeds;
    // A shot is noticed by the change it makes to the delay. Once the delay sits at its minimum it
    // no longer changes, so the loop waits 16 frames instead, one more than the 15 that 0.25 s
    // takes.
    for (int shot = 0; shot < 12; ++shot) {
        delays.push_back(gun->shotDurationCurrent);
        speeds.push_back(gun->bulletSpeedCurrent);
        float due = gun->shotDurationCurrent;
        FramesUntil([&] { return gun->shotDurationCurrent != due || due == gun->shotDuraitonMin; }, 200);
        if (due == gun->shotDuraitonMin) Frames(16);
    }
    EXPECT_FLOAT_EQ(delays[0], 1.5f);
    EXPECT_FLOAT_EQ(delays[1], 1.35f);
    // Eight steps of 0.15 from 1.5 leave 0.3, with rounding errors adding up on the way, hence the
    // tolerance. The ninth step would give 0.15 and is held at 0.25.
    EXPECT_NEAR(delays[8], 0.3f, 1e-4f);
    EXPECT_FLOAT_EQ(delays[9], 0.25f);
    EXPECT_FLOAT_EQ(delays[11], 0.25f);
    EXPECT_FLOAT_EQ(speeds[0], 30);
    EXPECT_FLOAT_EQ(speeds[1], 34);
    EXPECT_FLOAT_EQ(speeds[10], 70);
    EXPECT_FLOAT_EQ(speeds[11], 70);

    // Out of range for good: back to sweeping; the next lock-on starts the burst over.
    norix->transform().SetPosition({15, 0.5f, 0});
    // Ten frames are longer than the tenth of a second, six frames, for which an absence is
    // forgiven.
    Frames(10);
    EXPECT_TRUE(gun->isSearch);
    norix->transform().SetPosition({0.5f, 0.5f, 0});
    FramesUntilLocked();
    Frames(1);
    EXPECT_FLOAT_EQ(gun->shotDurationCurrent, 1.5f);
    EXPECT_FLOAT_EQ(gun->bulletSpeedCurrent, 30);
}

TEST_F(LaserGunTest, TheFirstShotOfABurstComesAfterItsDelayAndHitsThePlayer) {
    AddPanels();
    // A real player and not the dummy, because this shot has to be able to kill him.
    Game::Norix* norix = StillNorix({0.5f, 0.5f, 0});
    FramesUntilLocked();
    int frames = FramesUntil([&] { return Bullets() > 0; }, 200);
    // The first delay is 1.5 s, which is 90 frames from the lock-on.
    EXPECT_NEAR(frames, 90, 2);
    FramesUntil([&] { return norix->IsDeath; }, 120);
    EXPECT_TRUE(norix->IsDeath);
    // A dead player ends the lock-on at once.
    Frames(2);
    EXPECT_TRUE(gun->isSearch);
}

TEST_F(LaserGunTest, AnAbsenceShorterThanATenthOfASecondKeepsTheBurstGoing) {
    Game::Norix* norix = Dummy({0.5f, 0.5f, 0});
    // A tenth of a second is 6 frames: absences of 3 and 5 stay below it, 8 goes beyond.
    struct Case {
        int framesAway;
        bool isBurstKept;
    } cases[] = {{3, true}, {5, true}, {8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesAway);
        FramesUntilLocked();
        // Two shots into the burst, then away and back; a new lock-on starts the burst over.
        FramesUntil([&] { return gun->shotDurationCurrent < 1.3f; }, 300);
        norix->transform().SetPosition({15, 0.5f, 0});
        Frames(c.framesAway);
        norix->transform().SetPosition({0.5f, 0.5f, 0});
        Frames(2);
        // Two shots bring the delay from 1.5 over 1.35 to 1.2. A burst that was kept is therefore
        // still below 1.3, while a restarted one is back at 1.5.
        EXPECT_EQ(gun->shotDurationCurrent < 1.3f, c.isBurstKept);
        // Out of range for good before the next case.
        norix->transform().SetPosition({15, 0.5f, 0});
        Frames(10);
        norix->transform().SetPosition({0.5f, 0.5f, 0});
    }
}

// A laser head at (0, 6) with its beam straight down onto a floor, travelling 3 units either way.
class LaserHeadTest : public GunTest {
  protected:
    void SetUp() override {
        GunTest::SetUp();
        AddPanels();
        Block(-20, 20, 0);
        head = Gun<Game::LaserHead>("enemies/LaserHead", {0, 6, 0});
    }
    Game::LaserHead* head = nullptr;
};

TEST_F(LaserHeadTest, TheBeamKillsAPlayerItTouchesButNotOneWhoHides) {
    // A head that stays put keeps its beam on x = 0, where each player is placed.
    head->isMove = false;
    struct Case {
        const char* name;
        bool hiding;
        bool invisible;
        bool killed;
    } cases[] = {
        {"seen", false, false, true}, {"hiding", true, false, false}, {"invisible", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Norix* norix = StillNorix({0, 0.5f, 0});
        norix->cornerHideControl->IsHiding = c.hiding;
        norix->cornerHideControl->IsInvisible = c.invisible;
        Frames(3);
        EXPECT_EQ(norix->IsDeath, c.killed);
        if (!c.killed) {
            // His centre is at 0.5 and his top at 1. The beam must end there even when he is
            // hiding or invisible: it is stopped by him but does not kill.
            EXPECT_NEAR(head->endPoint.y, 1, 1e-3f); // the beam stops on him
            // A survivor would otherwise still stand under the beam when the next case puts its
            // own player there.
            engine::Destroy(&norix->gameObject());
        }
        Frames(40);
    }
    EXPECT_EQ(CountNamed("ElectricEffect"), 0); // gone a second after the kill
}

TEST_F(LaserHeadTest, ItTravelsBetweenItsPointsPausingWithItsBeamFrozen) {
    // At 6 units a second the way from one end to the other, 6 units, takes one second, well
    // inside the limit of 120 frames.
    head->moveSpeed = 6;
    head->waitTimeAtMoveEnd = 0.5f;
    Frames(1);
    Vector3 a = head->pointA->transform().position(), b = head->pointB->transform().position();
    auto at = [&](const Vector3& p) {
        return engine::math::SamePosition(head->body->transform().position(), p);
    };
    FramesUntil([&] { return at(a) || at(b); }, 120);
    ASSERT_TRUE(at(a) || at(b));
    // Which end it reaches first is a random choice, so the ends are named by where the head
    // actually is.
    Vector3 end = at(a) ? a : b, other = at(a) ? b : a;
    // During the pause the beam is neither cast nor redrawn: a player under it lives.
    Frames(2);
    Game::Norix* norix = StillNorix(end - Vector3(0, 5.5f, 0));
    // With the 2 frames before, 22 of the pause's 30 frames are over. The 12 that follow bring it
    // to 34, just past the end of the pause.
    Frames(20);
    EXPECT_FALSE(norix->IsDeath);
    // The pause over, it casts again: the first frame after it kills.
    Frames(12);
    EXPECT_TRUE(norix->IsDeath);
    FramesUntil([&] { return at(other); }, 120);
    EXPECT_TRUE(at(other));
}

TEST_F(LaserHeadTest, ABeamThatHitsNothingIsDrawnAHundredUnitsLong) {
    head->isMove = false;
    head->transform().SetPosition({0, 6, 0});
    head->body->transform().SetRotation(engine::math::Euler({0, 0, 180})); // pointing up, into the open
    Frames(2);
    EXPECT_NEAR(head->endPoint.y, 6 + 100, 1e-3f);
    // The drawn line has to end where the ray was taken to end, at 6 + 100.
    EXPECT_NEAR(head->laserLine->GetPosition(1).y, 106, 1e-3f);
}
