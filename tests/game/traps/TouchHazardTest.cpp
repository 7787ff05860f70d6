#include "tests/game/player/NorixFixture.h"

#include "game/traps/DeathTouch.h"

using namespace playertest;

namespace {

class TouchHazardTest : public NorixFixture {
  protected:
    // A small kinematic body that can be moved into and out of hazards.
    engine::GameObject* Mover(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = rt->CreateObject(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        return go;
    }
};

} // namespace

TEST_F(TouchHazardTest, EveryFreshEntryKillsOnlyWhatCarriesTheInterfaceItself) {
    Volume<Game::DeathTouch>("Blade", {0, 0, 0}, {1, 1, 1});
    engine::GameObject* victim = Mover("Victim", {5, 0, 0});
    victim->AddComponent<engine::BoxCollider>();
    auto* deaths = victim->AddComponent<DeathCounter>();
    // A parent's IDeath does not count for the collider of its child.
    engine::GameObject* parent = Mover("Parent", {-5, 0, 0});
    auto* parentDeaths = parent->AddComponent<DeathCounter>();
    rt->CreateObject("Child", &parent->transform())->AddComponent<engine::BoxCollider>();
    // Nor does an object with no IDeath at all (a box).
    engine::GameObject* box = Mover("Box", {0, 5, 0});
    box->AddComponent<engine::BoxCollider>();

    for (int pass = 1; pass <= 2; ++pass) {
        victim->transform().SetPosition({0, 0, 0});
        parent->transform().SetPosition({0, 0, 0});
        box->transform().SetPosition({0, 0, 0});
        Frames(3);
        EXPECT_EQ(deaths->deaths, pass);
        victim->transform().SetPosition({5, 0, 0});
        parent->transform().SetPosition({-5, 0, 0});
        box->transform().SetPosition({0, 5, 0});
        Frames(3);
    }
    EXPECT_EQ(parentDeaths->deaths, 0);
}
