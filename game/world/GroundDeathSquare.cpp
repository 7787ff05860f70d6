/*
 * Replaces a tile's placeholder with a working death square when the tile starts. SetDeathSquare
 * instantiates the template, checks that it carries a DeathSquare, places it and passes on the
 * patrol settings. Only then does the trigger receive the square, so it is handed one that is
 * already set up. If creation fails, an error is logged and the tile goes on without a square.
 */
#include "game/world/GroundDeathSquare.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/enemies/DeathSquare.h"
#include "game/enemies/DeathSquareTrigger.h"

namespace Game {

void GroundDeathSquare::Describe(engine::TypeBuilder<GroundDeathSquare>& b) {
    // All three keys are bound, so level data can replace the length of 8 set by the constructor.
    DescribeGround(b, CORE | HEIGHT | LENGTH);
    b.Field("prefabDeathSquare", &GroundDeathSquare::prefabDeathSquare)
        .Field("deathSquareTrigger", &GroundDeathSquare::deathSquareTrigger)
        .Field("dummyDeathSquare", &GroundDeathSquare::dummyDeathSquare)
        .Field("matAutoDeathSquare", &GroundDeathSquare::matAutoDeathSquare)
        .Field("matSensorDeathSquare", &GroundDeathSquare::matSensorDeathSquare)
        .Field("deathSquareType", &GroundDeathSquare::deathSquareType)
        .Field("lenghtMin", &GroundDeathSquare::lenghtMin)
        .Field("lenghtMax", &GroundDeathSquare::lenghtMax)
        .Field("deathSquareDistanceFromEnd", &GroundDeathSquare::deathSquareDistanceFromEnd)
        .Field("speed", &GroundDeathSquare::speed)
        .Field("deathSquarePosition", &GroundDeathSquare::deathSquarePosition)
        .Field("pointA", &GroundDeathSquare::pointA)
        .Field("pointB", &GroundDeathSquare::pointB);
}

void GroundDeathSquare::Start() {
    DestroyDummyDeathSquare();
    SetDeathSquare();
}

void GroundDeathSquare::DestroyDummyDeathSquare() {
    // Tiles stored without a placeholder are fine; the reference is simply empty.
    if (dummyDeathSquare) engine::Destroy(dummyDeathSquare.get());
}

void GroundDeathSquare::SetDeathSquare() {
    // Created at the template's own placement, then hung under the tile keeping it.
    engine::GameObject* created = engine::Instantiate(prefabDeathSquare.Get());
    // A failed instantiation also ends up as a null square, so the one check below covers both a
    // missing object and a missing component.
    DeathSquare* square = created ? created->GetComponent<DeathSquare>() : nullptr;
    if (!square) {
        engine::Log::Error("\"{}\": death square template \"{}\" has no DeathSquare", gameObject().name,
                           prefabDeathSquare.path);
        // An object without the component would otherwise stay in the level as a stray that
        // nothing here refers to.
        if (created) engine::Destroy(created);
        return;
    }
    created->transform().SetParent(&transform(), true);
    // Overrides the position kept by SetParent, so only the template's rotation and size carry
    // over. It comes after parenting and before the patrol is set up.
    created->transform().SetPosition(deathSquarePosition);
    deathSquare = square;
    square->SetDeathSquare(deathSquareType, pointA, pointB, speed);
    // The trigger is optional; without one the square still gets its type, patrol ends and speed.
    if (deathSquareTrigger) deathSquareTrigger->SetDeathSquare(square);
}

} // namespace Game
