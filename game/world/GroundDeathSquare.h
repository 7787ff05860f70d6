// Ground patrolled by one death square, the only tile of its kind with run-time behaviour: before the
// first frame it drops its placeholder model, creates the real square from its template, places it and
// hands it to the tile's sensing volume. pointA is the right-hand patrol end, pointB the left-hand one
// (world coordinates). Authoring ranges (Min/Max) are kept for regenerating the level only.
#pragma once
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/render/Material.h"
#include "game/enemies/DeathSquareType.h"
#include "game/world/Platform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace Game {

class DeathSquare;
class DeathSquareTrigger;

class GroundDeathSquare : public Platform {
  public:
    engine::TemplateRef prefabDeathSquare;
    engine::Ref<DeathSquareTrigger> deathSquareTrigger;
    engine::Ref<engine::GameObject> dummyDeathSquare; // placeholder model stored with the tile
    engine::Material matAutoDeathSquare;              // looks of the two kinds, for authoring
    engine::Material matSensorDeathSquare;
    DeathSquareType deathSquareType = DeathSquareType::AUTO_MOVE;
    int lenghtMin = 8;
    int lenghtMax = 12;
    float deathSquareDistanceFromEnd = 1; // patrol ends inside the tile's ends
    float speed = 1;                      // authored within 4 to 15
    engine::Vector3 deathSquarePosition{0, 0, 0};
    engine::Vector3 pointA{0, 0, 0};
    engine::Vector3 pointB{0, 0, 0};

    GroundDeathSquare() { groundLenght = 8; }

    static void Describe(engine::TypeBuilder<GroundDeathSquare>& b);

    void Start() override;
    void DestroyDummyDeathSquare();
    void SetDeathSquare();

    DeathSquare* CreatedDeathSquare() const { return deathSquare.get(); }

  private:
    engine::Ref<DeathSquare> deathSquare;
};

} // namespace Game
