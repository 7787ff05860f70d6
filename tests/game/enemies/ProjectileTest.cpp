#include "tests/game/player/NorixFixture.h"

#include "engine/core/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ISaliva.h"
#include "game/enemies/Bullet.h"
#include "game/enemies/BulletCube.h"
#include "game/enemies/BulletMissile.h"
#include "game/enemies/BulletPowerBall.h"
#include "game/enemies/BulletSaliva.h"
#include "game/enemies/BulletSpearGun.h"
#include "game/enemies/BulletThing.h"

using namespace playertest;
using engine::Vector3;

namespace {

// Stands in for the saliva creature: counts the mouth closings it is told of.
class SalivaRecorder : public engine::Behaviour, public Game::ISaliva {
  public:
    std::vector<bool> closings; // isPlayEatSound of each call
    void CloseMouth(bool isPlayEatSound) override { closings.push_back(isPlayEatSound); }
};

class ProjectileTest : public NorixFixture {
  protected:
    void SetUp() override {
        NorixFixture::SetUp();
        auto& registry = engine::ComponentRegistry::Global();
        // The registry is global and outlives a single test, so the type is registered by the
        // first test only.
        if (!registry.Has("SalivaRecorder")) registry.Register<SalivaRecorder>("SalivaRecorder");
    }
    // Something killable with a solid box, standing with its centre at `at`.
    DeathCounter* Target(const Vector3& at) {
        engine::GameObject* go = rt->CreateObject("Target");
        go->transform().SetPosition(at);
        // The box is one unit wide, so a target at x = 6 is met at x = 5.5.
        go->AddComponent<engine::BoxCollider>()->SetSize({1, 1, 1});
        return go->AddComponent<DeathCounter>();
    }
    template <class T> T* Launch(const std::string& path, const Vector3& at) {
        engine::GameObject* go = Instance(path, at);
        T* bullet = go->GetComponent<T>();
        // A failed expectation does not stop the test, so a template without the component is
        // reported with its path and null is still returned.
        EXPECT_NE(bullet, nullptr) << path;
        return bullet;
    }
    // Frames until the projectile's object is gone (destroyed at the end of a frame).
    template <class T> int FramesUntilGone(T* bullet, int limit) {
        // The reference empties when the object is destroyed, whereas the raw pointer would
        // dangle. If the projectile outlasts the limit, the limit is returned.
        engine::Ref<T> ref = bullet;
        return FramesUntil([&] { return !ref; }, limit);
    }
};

struct FlightCase {
    const char* name;
    const char* path;
    float lifeTime; // seconds
};

// Every straight-flying kind: its life time when nothing is in its way.
const FlightCase kStraightKinds[] = {
    {"Bullet", "enemies/Bullet", 10},          {"BulletLaserGun", "enemies/BulletLaserGun", 10},
    {"BulletCube", "enemies/BulletCube", 10},  {"BulletPowerBall", "enemies/BulletPowerBall", 10},
    {"BulletThing", "enemies/BulletThing", 5},
};

void Shoot(Game::Bullet* bullet, const Vector3& dir, float speed) {
    // BulletThing is fired through a Shot of its own that takes no collider to ignore, so it has
    // to be told apart from the other kinds here.
    if (auto* thing = dynamic_cast<Game::BulletThing*>(bullet))
        thing->Shot(dir, speed);
    else
        bullet->Shot(dir, nullptr, speed);
}

} // namespace

TEST_F(ProjectileTest, EveryStraightKindEndsAtTheEndOfItsLifeTimeWhenItHitsNothing) {
    for (const FlightCase& c : kStraightKinds) {
        SCOPED_TRACE(c.name);
        auto* bullet = Launch<Game::Bullet>(c.path, {0, 50, 0});
        // Upwards from y = 50 at 2 units a second: even ten seconds cover just 20 units of empty
        // air.
        Shoot(bullet, {0, 1, 0}, 2);
        int frames = FramesUntilGone(bullet, 1000);
        // Ten seconds are 600 frames and the five of BulletThing 300, with two frames of tolerance
        // for the start and the end.
        EXPECT_NEAR(frames, c.lifeTime * 60, 2);
    }
    EXPECT_EQ(engine::FindObjectsOfType<Game::Bullet>().size(), 0u);
}

TEST_F(ProjectileTest, EveryStraightKindKillsWhatItHitsAndEndsThere) {
    for (const FlightCase& c : kStraightKinds) {
        SCOPED_TRACE(c.name);
        DeathCounter* target = Target({6, 20, 0});
        auto* bullet = Launch<Game::Bullet>(c.path, {0, 20, 0});
        Shoot(bullet, {1, 0, 0}, 20);
        int frames = FramesUntilGone(bullet, 120);
        // 5.5 units at speed 20 take about 17 frames. The gun bullet adds 12 frames of growth and
        // still stays well below 60.
        EXPECT_LT(frames, 60);
        // Exactly one: a projectile must not kill again in the frame in which it ends.
        EXPECT_EQ(target->deaths, 1);
        engine::Destroy(&target->gameObject());
        Frames(1);
    }
}

TEST_F(ProjectileTest, TheGunBulletStandsStillWhileItGrowsThenFliesAtFullSpeed) {
    auto* bullet = Launch<Game::Bullet>("enemies/Bullet", {0, 20, 0});
    bullet->Shot({1, 0, 0}, nullptr, 10);
    // Shot itself sets the scale to zero, before a frame has run.
    EXPECT_EQ(bullet->transform().localScale(), Vector3(0, 0, 0));
    // Half of the 12 frames of growth: the bullet is partly grown and has not moved.
    Frames(6);
    EXPECT_FLOAT_EQ(bullet->transform().position().x, 0);
    float scale = bullet->transform().localScale().x;
    EXPECT_GT(scale, 0.1f);
    EXPECT_LT(scale, 0.5f);
    // 18 frames in all, past the end of the growth, so the distance measured from here is pure
    // flight.
    Frames(12);
    EXPECT_EQ(bullet->transform().localScale(), Game::Bullet::FLY_SCALE);
    float x = bullet->transform().position().x;
    Frames(30);
    // 30 frames at 10 units a second make 5 units. The tolerance is a little more than the 0.17
    // covered in one frame.
    EXPECT_NEAR(bullet->transform().position().x - x, 5, 0.2f);
    EXPECT_FLOAT_EQ(bullet->transform().position().y, 20);
}

TEST_F(ProjectileTest, TheKindsWithoutGrowthFlyFromTheFirstFrame) {
    for (const char* path : {"enemies/BulletCube", "enemies/BulletPowerBall", "enemies/BulletThing"}) {
        SCOPED_TRACE(path);
        auto* bullet = Launch<Game::Bullet>(path, {0, 30, 0});
        // Taken before the launch, to show that these kinds keep the scale of their template.
        Vector3 scale = bullet->transform().localScale();
        Shoot(bullet, {-1, 0, 0}, 6);
        Frames(30);
        EXPECT_NEAR(bullet->transform().position().x, -3, 0.2f);
        EXPECT_EQ(bullet->transform().localScale(), scale);
        engine::Destroy(&bullet->gameObject());
    }
}

TEST_F(ProjectileTest, ABulletIgnoresTheColliderItIsToldToIgnore) {
    // The shooter stands between the muzzle and the target, so the bullet has to pass through it
    // to reach x = 8.
    DeathCounter* shooter = Target({3, 20, 0});
    DeathCounter* target = Target({8, 20, 0});
    auto* bullet = Launch<Game::BulletCube>("enemies/BulletCube", {0, 20, 0});
    bullet->Shot({1, 0, 0}, shooter->GetComponent<engine::Collider>(), 20);
    FramesUntilGone(bullet, 120);
    EXPECT_EQ(shooter->deaths, 0);
    EXPECT_EQ(target->deaths, 1);
}

TEST_F(ProjectileTest, AGroundHitLeavesAnImpactOnlyWhereThePlayerCanSeeIt) {
    Block(4, 6, 22);
    // No camera at all: nothing is visible, the bullet still bursts.
    auto* bullet = Launch<Game::Bullet>("enemies/Bullet", {0, 20, 0});
    // Switches the growth off, so the bullet flies at once.
    bullet->isCreateAnimation = false;
    bullet->Shot({1, 0, 0}, nullptr, 20);
    FramesUntilGone(bullet, 120);
    EXPECT_EQ(CountNamed("BulletImpact"), 0);

    engine::GameObject* cam = rt->CreateObject("Camera");
    cam->tag = "MainCamera";
    // Ten units in front of the flight path, with the wall's near side at x = 4 in view.
    cam->transform().SetPosition({2, 20, -10});
    cam->AddComponent<engine::Camera>();
    bullet = Launch<Game::Bullet>("enemies/Bullet", {0, 20, 0});
    bullet->isCreateAnimation = false;
    bullet->Shot({1, 0, 0}, nullptr, 20);
    FramesUntilGone(bullet, 120);
    EXPECT_EQ(CountNamed("BulletImpact"), 1);
    // The effect goes a second later.
    Frames(61);
    EXPECT_EQ(CountNamed("BulletImpact"), 0);
}

TEST_F(ProjectileTest, AMissileTurnsTowardsThePlayerAndHoldsItsHeadingWhileHeHides) {
    Game::Norix* norix = SpawnNorix({10, 0.5f, 0}, false);
    // He must not fall or be pushed, so that the missile's heading is measured against a fixed
    // point.
    norix->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* missile = Launch<Game::BulletMissile>("enemies/BulletMissile", {0, 10, 0});
    // A speed of 4 and a turn rate of 6; the check on the velocity along the heading below relies
    // on the speed.
    missile->SetBullet(norix, 4, 6);
    Frames(30);
    Vector3 toNorix = glm::normalize(norix->transform().position() - missile->transform().position());
    Vector3 up = missile->transform().up();
    // Within about 37 degrees of the player after half a second: the missile turns gradually and
    // need not face him exactly.
    EXPECT_GT(glm::dot(up, toNorix), 0.8f);
    EXPECT_EQ(missile->mrInside->material.color, missile->colorAttack);
    // It flies along its heading.
    EXPECT_GT(glm::dot(missile->GetComponent<engine::Rigidbody>()->velocity(), up), 3.9f);

    norix->cornerHideControl->IsHiding = true;
    Frames(1);
    // The heading is read one frame after he hides. He is then moved to the other side, so a
    // missile still following him would turn visibly.
    Vector3 held = missile->transform().up();
    norix->transform().SetPosition({-10, 0.5f, 0});
    Frames(20);
    EXPECT_LT(glm::length(missile->transform().up() - held), 1e-5f);
    EXPECT_EQ(missile->mrInside->material.color, missile->colorNormal);

    norix->cornerHideControl->IsHiding = false;
    Frames(1);
    // Once he can be seen again, a single frame is enough for the missile to go back to the
    // attack.
    EXPECT_EQ(missile->mrInside->material.color, missile->colorAttack);
}

TEST_F(ProjectileTest, AMissileWhoseTurnReachesOneFacesThePlayerInOneFrame) {
    Game::Norix* player = SpawnNorix({0, 0.5f, 0}, false);
    player->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    auto* missile = Launch<Game::BulletMissile>("enemies/BulletMissile", {-8, 0.5f, 0});
    // A rate of 1000 over a sixtieth of a second gives about 16.7, far above one. The turn has to
    // stop at the player and not swing past him.
    missile->SetBullet(player, 1, 1000);
    Frames(1);
    EXPECT_GT(missile->transform().up().x, 0.999f);
}

TEST_F(ProjectileTest, AMissileExplodesOnContactWhenThePlayerIsGoneAndAfterFifteenSeconds) {
    // Contact: the target dies and the missile explodes.
    DeathCounter* target = Target({0, 14, 0});
    auto* missile = Launch<Game::BulletMissile>("enemies/BulletMissile", {0, 10, 0});
    Game::Norix* far = SpawnNorix({0, 200, 0}, false);
    far->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    // With a turn rate of 0 it flies straight up. The target's underside is 3.5 units away, about
    // 26 frames at speed 8.
    missile->SetBullet(far, 8, 0);
    EXPECT_LT(FramesUntilGone(missile, 120), 60);
    EXPECT_EQ(target->deaths, 1);
    EXPECT_EQ(CountNamed("MissileExplosion"), 1);

    // Its player gone: at once.
    missile = Launch<Game::BulletMissile>("enemies/BulletMissile", {30, 10, 0});
    missile->SetBullet(far, 1, 0);
    // Shows the missile in flight with its player present, so the end that follows is caused by
    // his removal.
    Frames(5);
    engine::Destroy(&far->gameObject());
    EXPECT_LE(FramesUntilGone(missile, 10), 2);

    // Life time: 15 s of flight into the open.
    Game::Norix* high = SpawnNorix({60, 500, 0}, false);
    high->GetComponent<engine::Rigidbody>()->SetKinematic(true);
    missile = Launch<Game::BulletMissile>("enemies/BulletMissile", {60, 10, 0});
    // At speed 1 it climbs from y = 10 to about 25 in its 15 s, nowhere near the player at 500, so
    // only the life time can end it.
    missile->SetBullet(high, 1, 0);
    EXPECT_NEAR(FramesUntilGone(missile, 1200), 15 * 60, 2);
}

TEST_F(ProjectileTest, ASalivaGobRisesUntilItTouchesSomethingThenBurstsAndTellsItsCreature) {
    auto* creature = rt->CreateObject("Saliva")->AddComponent<SalivaRecorder>();
    DeathCounter* target = Target({0, 12, 0});
    auto* gob = Launch<Game::BulletSaliva>("enemies/BulletSaliva", {0, 0, 0});
    // The constant force beats gravity: the gob keeps rising.
    gob->SetBullet(creature, 10, 45);
    Frames(20);
    float y = gob->transform().position().y;
    EXPECT_GT(y, 2);
    // Taken while the gob still exists, since the trail is reached through it and has to be
    // followed after the gob has gone.
    engine::Ref<engine::GameObject> trail = gob->bulletTrail;
    FramesUntilGone(gob, 300);
    EXPECT_EQ(target->deaths, 1);
    ASSERT_EQ(creature->closings.size(), 1u);
    // False: the creature closes its mouth without the eating sound, as the gob hit something
    // else.
    EXPECT_FALSE(creature->closings[0]);
    EXPECT_EQ(CountNamed("SalivaSplash"), 1);
    // The trail fades on its own for a second.
    ASSERT_TRUE(trail);
    // The trail has been detached from the gob, otherwise it would have vanished together with it.
    EXPECT_EQ(trail->transform().parent(), nullptr);
    Frames(61);
    EXPECT_FALSE(trail);
}

TEST_F(ProjectileTest, ACaughtGobLeavesNoSplash) {
    auto* creature = rt->CreateObject("Saliva")->AddComponent<SalivaRecorder>();
    Target({0, 4, 0});
    auto* gob = Launch<Game::BulletSaliva>("enemies/BulletSaliva", {0, 0, 0});
    gob->SetBullet(creature, 20, 0);
    // Set after the launch but before the contact, which is when the flag matters.
    gob->IsCreateBulletDestroyEffect = false;
    FramesUntilGone(gob, 300);
    EXPECT_EQ(CountNamed("SalivaSplash"), 0);
    // Only the splash is left out; the creature must still be told, exactly once, that its gob has
    // ended.
    EXPECT_EQ(creature->closings.size(), 1u);
}

TEST_F(ProjectileTest, ASpearSlidesOutWaitsThenDropsOntoItsPointAndKillsThePlayerUnderIt) {
    Block(-5, 5, 0);
    Game::Norix* norix = SpawnNorix({0, 0.5f, 0});
    auto* spear = Launch<Game::BulletSpearGun>("enemies/BulletSpearGun", {0, 8, 0});
    // The point on the ground to strike and the speed of the drop. The slide out of the gun has
    // its own, slower speed.
    spear->SetBullet({0, 0, 0}, 20);
    // One unit out at 5 units a second: 0.2 s.
    int out = FramesUntil([&] { return spear->transform().position().y <= 7.00001f; }, 60);
    EXPECT_NEAR(out, 12, 1);
    // Half a second out of the gun before the drop.
    int still = FramesUntil([&] { return spear->transform().position().y < 6.99f; }, 120);
    EXPECT_NEAR(still, 31, 2);
    int gone = FramesUntilGone(spear, 120);
    // From y = 7 to the ground at 20 units a second is 0.35 s, or 21 frames: three for each unit.
    EXPECT_NEAR(gone, 7 * 3, 3);
    EXPECT_TRUE(norix->IsDeath);
    EXPECT_EQ(CountNamed("SpearDebris"), 1);
    // The debris stays for three seconds, 180 frames, and one more frame sees it gone.
    Frames(181);
    EXPECT_EQ(CountNamed("SpearDebris"), 0);
}

TEST_F(ProjectileTest, AContinueClearsEveryProjectileInFlightAndGivesTheCreatureItsCycleBack) {
    auto* creature = rt->CreateObject("Saliva")->AddComponent<SalivaRecorder>();
    for (const FlightCase& c : kStraightKinds)
        Shoot(Launch<Game::Bullet>(c.path, {0, 40, 0}), {1, 0, 0}, 1);
    // Slow speeds and starting heights well apart keep the projectiles from meeting anything
    // before they are cleared.
    Launch<Game::BulletSpearGun>("enemies/BulletSpearGun", {0, 60, 0})->SetBullet({0, 0, 0}, 1);
    Launch<Game::BulletSaliva>("enemies/BulletSaliva", {0, 80, 0})->SetBullet(creature, 0, 40);
    Frames(2);
    Game::Bullet::ClearAll();
    // Destruction takes effect at the end of a frame, so the count is taken after one has passed.
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Game::Bullet>().size(), 0u);
    // Clearing the gob must notify the creature just as a contact does, and just once.
    EXPECT_EQ(creature->closings.size(), 1u);
    // Cleared quietly: no bursts left behind.
    EXPECT_EQ(CountNamed("BulletImpact") + CountNamed("SalivaSplash"), 0);
}
