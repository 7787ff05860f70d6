// The projectile every shooter fires, and the base of the whole family: each kind flies, homes, drops or
// splashes in its own way, kills what it touches if that is killable, and ends by destroying its own
// object, at the latest when its life time runs out. The wall gun's and laser gun's bullet is this class:
// it grows for 0.2 s at the muzzle, then flies straight at its speed and bursts on the first contact.
#pragma once
#include "engine/audio/AudioClipRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TemplateRef.h"

namespace engine {
template <class T> class TypeBuilder;
class AudioSource;
class Collider;
class GameObject;
class Rigidbody;
struct Collision;
} // namespace engine

namespace Game {

class Bullet : public engine::Behaviour {
  public:
    static constexpr float LIFE_TIME = 10;   // seconds from creation
    static constexpr float GROW_TIME = 0.2f; // seconds the bullet stands still while it grows
    static constexpr float EFFECT_LIFETIME = 1;
    static inline const engine::Vector3 FLY_SCALE{0.5f, 0.5f, 0.5f};

    engine::TemplateRef prefabBulletImpactEffect; // each kind names it after itself in content
    engine::AudioClipRef clipBulletShot;          // heard once it starts flying
    float shotVolume = 1, shotPitch = 1;
    engine::AudioClipRef clipBulletImpact; // heard where it bursts, when that is on screen
    float impactVolume = 0.1f, impactPitch = 1.35f;
    // The looping flight sound of the kinds that have one (the missile, the watcher's shot): it starts
    // with the projectile's first frame when sound is on and stops with its object, however it ends.
    engine::Ref<engine::AudioSource> audio;
    bool isCreateAnimation = true;
    engine::Ref<engine::Rigidbody> rb;
    engine::Vector3 velocity{0, 0, 0};

    static void Describe(engine::TypeBuilder<Bullet>& b);

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    // dir: unit vector; ignoreCollider (may be null) never collides with the bullet.
    void Shot(const engine::Vector3& dir, engine::Collider* ignoreCollider, float bulletSpeed);

    // A continue clears the air: every projectile still in flight ends without effects.
    static void ClearAll();

  protected:
    // Seconds from creation until EndOfLife; 0 for kinds that only end by contact or landing.
    virtual float LifeTime() const { return LIFE_TIME; }
    virtual void EndOfLife();
    // Ends this projectile for a continue.
    virtual void ClearInFlight();

    // The first IDeath on the object or its children dies; false when there is none.
    static bool Kill(engine::GameObject& target);
    bool IsVisible() const;
    // Several contacts can arrive in the step that ends a projectile; only the first one counts.
    bool IsEnded() const;
    // Creates `effect` at `position`, its up axis along `up` (no rotation when up is zero), for `seconds`.
    static void CreateEffect(const engine::TemplateRef& effect, const engine::Vector3& position,
                             const engine::Vector3& up, float seconds);

  private:
    void OnLifeTimeOver() { EndOfLife(); }
    // Sets it going at its velocity, with its shot sound.
    void StartFlight();
    engine::Routine CreateAnimation();
};

} // namespace Game
