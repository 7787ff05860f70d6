// Particles emitted from a shape, simulated every frame in LateUpdate from Time::deltaTime and the shared
// engine::Random, so a headless run with the same seed gives the same particles. Drawn as camera-facing
// soft discs (or the material's texture).
#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

enum class ParticleShapeType { Cone, Sphere, Box, Circle };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 10;
    static void Describe(RecordBuilder<ParticleBurst>& b);
};

// Emission volume in the object's space. Cone and Box emit along +z, Sphere and Circle outwards.
struct ParticleShape {
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1; // cone base, sphere, circle
    float angle = 25; // cone opening, degrees from the axis at the rim
    Vector3 position{0, 0, 0};
    Vector3 rotation{0, 0, 0}; // Euler degrees
    Vector3 scale{1, 1, 1};    // box size; stretches the other shapes
    static void Describe(RecordBuilder<ParticleShape>& b);
};

class ParticleSystem : public Renderer {
  public:
    ParticleSystem() : Renderer(Kind::Particles) {}
    struct Particle {
        Vector3 position; // in the simulation space
        Vector3 velocity;
        float age = 0, lifetime = 1, size = 1;
        Color color;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5; // seconds per emission cycle
    float startLifetime = 5, startSpeed = 5, startSize = 1;
    Color startColor;
    float gravityModifier = 0; // times the project's gravity
    int maxParticles = 1000;
    float emissionRate = 10; // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;
    Gradient colorOverLifetime;      // over age / lifetime; no keys = white
    AnimationCurve sizeOverLifetime; // multiplier over age / lifetime; no keys = 1
    SimulationSpace simulationSpace = SimulationSpace::Local;

    static void Describe(TypeBuilder<ParticleSystem>& b);

    void Play();
    // Stops emitting; live particles fade out on their own.
    void Stop();
    void Clear() { particles_.clear(); }
    // Emits at once, even when stopped.
    void Emit(int count);
    // Advances by dt seconds (what LateUpdate does each frame while the component is active).
    void Simulate(float dt);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    Vector3 WorldPosition(const Particle& p) const;
    // Colour (start colour × colour over life × material colour) and size at the particle's age.
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    void EmitOne();
    void AgeParticles(float dt);
    void RunEmission(float dt);
    void FireBursts(float from, float to);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateAccumulator_ = 0;
};

} // namespace engine

ENGINE_ENUM(engine::ParticleShapeType, Cone, Sphere, Box, Circle)

ENGINE_ENUM(engine::SimulationSpace, Local, World)
