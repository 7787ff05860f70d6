// A buoyant pool. Bodies in its trigger volume get a high drag and, each physics step, an upward
// acceleration that just beats gravity, so Norix floats up and swims slowly; his locomotion is told when
// he is in water. Fast entries splash. The object's position is the pool's bottom centre.
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

#include <vector>

namespace engine {
class BoxCollider;
class ParticleSystem;
class Rigidbody;
template <class T> class TypeBuilder;
} // namespace engine

namespace Game {

class Water : public engine::Behaviour {
  public:
    static constexpr float SPLASH_SQR_SPEED = 250; // (units per second)², about 15.8 units per second
    static constexpr float SPLASH_LIFETIME = 3;    // seconds
    static constexpr float SURFACE_WAVE = 0.05f;   // world units up and down
    static constexpr float SURFACE_WAVE_SPEED = 3; // radians per second

    engine::TemplateRef prefabWaterSplashEffect;
    engine::Ref<engine::GameObject> waterCube; // the visible volume; a unit cube scaled to the pool
    engine::Ref<engine::BoxCollider> boxColliderWater;
    engine::Ref<engine::ParticleSystem> psUnderwaterEffect;
    engine::Ref<engine::GameObject> surface; // a lighter band along the top that rolls gently
    float dragOnWater = 5;
    float upwardForce = 42;                             // units per second squared; gravity is 40
    std::vector<engine::Ref<engine::Rigidbody>> rbList; // bodies in the water now

    static void Describe(engine::TypeBuilder<Water>& b);

    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetWaterWidth(float waterWidth, float waterHeight);
    void ChangeWaterSize();
    void SetUpwardForce(float force) { upwardForce = force; }
    void CreateSplashEffect(const engine::Vector3& createPos);

    bool IsDisable() const { return isDisable; }
    void SetIsDisable(bool value) { isDisable = value; }
    float Width() const { return width; }
    float Height() const { return height; }

  private:
    // The body a collider stands for: Norix's for his body, else the collider object's own.
    static engine::Rigidbody* BodyOf(engine::Collider& other, bool isEnter);

    float width = 1;
    float height = 1;
    bool isDisable = false; // pushes nothing up
};

} // namespace Game
