/*
 * Simulates particles on the CPU and works out the position, colour and size to draw them with.
 * Each LateUpdate passes the frame time to Simulate, which ages and moves the live particles first
 * and then emits new ones, so a new particle is first seen at age 0 where it was born. Rate and
 * bursts both end in Emit, which samples the shape once per particle. The cycle clock and the
 * fraction of a particle still owed carry over between steps.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

Vector3 RandomUnitVector() {
    // Uniform on the sphere: uniform height and uniform angle around it.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The max keeps rounding from handing sqrt a negative number at the poles.
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

struct Emission {
    Vector3 position;
    Vector3 direction;
};

// Picks a start point and a unit direction in the object's space. The order of the random draws is
// part of the result: changing it changes what a given seed produces.
Emission SampleShape(const ParticleShape& shape) {
    const float pi = std::numbers::pi_v<float>;
    Emission e{};
    switch (shape.type) {
    case ParticleShapeType::Sphere: {
        Vector3 dir = RandomUnitVector();
        // The cube root spreads points evenly through the volume: an eighth of it lies within half
        // the radius, and a draw of 0.125 gives just that half.
        e = {dir * shape.radius * std::cbrt(Random::Value()), dir};
        break;
    }
    case ParticleShapeType::Box:
        // A unit cube around the origin; the shape's scale gives it its size, and radius plays no
        // part.
        e = {{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)}, {0, 0, 1}};
        break;
    case ParticleShapeType::Circle: {
        float a = Random::Range(0.0f, 2 * pi);
        Vector3 dir{std::cos(a), std::sin(a), 0};
        // Area grows with the square of the radius, so the square root makes the disc even: a draw
        // of 0.25 lands at half the radius.
        e = {dir * shape.radius * std::sqrt(Random::Value()), dir};
        break;
    }
    case ParticleShapeType::Cone: {
        // The further out on the base, the more the direction leans towards the rim angle.
        float a = Random::Range(0.0f, 2 * pi);
        float fraction = std::sqrt(Random::Value());
        // With an angle of 25 degrees, a point halfway out leans 12.5 degrees.
        float lean = glm::radians(shape.angle) * fraction;
        Vector3 radial{std::cos(a), std::sin(a), 0};
        e = {radial * shape.radius * fraction, radial * std::sin(lean) + Vector3(0, 0, std::cos(lean))};
        break;
    }
    }
    Quaternion rotation = math::Euler(shape.rotation);
    // Scale, then rotate, then shift. The direction is only rotated, so a stretched shape does not
    // change the particles' speed.
    e.position = shape.position + rotation * (shape.scale * e.position);
    e.direction = rotation * e.direction;
    return e;
}

} // namespace

void ParticleBurst::Describe(RecordBuilder<ParticleBurst>& b) {
    b.Field("time", &ParticleBurst::time).Field("count", &ParticleBurst::count);
}

void ParticleShape::Describe(RecordBuilder<ParticleShape>& b) {
    b.Field("type", &ParticleShape::type)
        .Field("radius", &ParticleShape::radius)
        .Field("angle", &ParticleShape::angle)
        .Field("position", &ParticleShape::position)
        .Field("rotation", &ParticleShape::rotation)
        .Field("scale", &ParticleShape::scale);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& b) {
    DescribeRenderer(b);
    // Settings and operations are listed; live particles and the emission clock are not.
    b.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("looping", &ParticleSystem::looping)
        .Field("duration", &ParticleSystem::duration)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop)
        .Op("Clear", &ParticleSystem::Clear)
        .Op("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::Play() {
    // While already emitting, the cycle runs on undisturbed; otherwise it starts from zero. Live
    // particles are kept either way.
    if (!emitting_) {
        cycleTime_ = 0;
        rateAccumulator_ = 0;
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop() {
    playing_ = emitting_ = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnAwake) Play();
}

// Deactivating an effect ends it, as re-enabling it starts it afresh.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    Simulate(engine::Time::deltaTime);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit a particle is dropped, not held back for later. The check comes before
    // sampling, so a dropped one uses up no random numbers.
    if (particleCount() >= maxParticles || startLifetime <= 0) return;
    Emission e = SampleShape(shape);
    Particle p;
    p.position = e.position;
    p.velocity = e.direction * startSpeed;
    // In world space the particle is placed once and no longer follows the object. Velocity takes
    // the rotation alone, so the object's scale does not alter speed.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(p.position);
        p.velocity = transform().rotation() * p.velocity;
    }
    p.lifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    AgeParticles(dt);
    if (emitting_) RunEmission(dt);
    // A finished one-shot effect stops playing once its last particle is gone.
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::AgeParticles(float dt) {
    Vector3 gravity = Vector3(0);
    if (gravityModifier != 0 && Runtime::HasCurrent())
        gravity = Runtime::Current().project().gravity * gravityModifier;
    // Local velocities are in the object's axes, so world gravity is turned into them to keep
    // pulling the same way when the object is rotated.
    if (simulationSpace == SimulationSpace::Local) gravity = glm::inverse(transform().rotation()) * gravity;
    std::erase_if(particles_, [dt](Particle& p) { return (p.age += dt) >= p.lifetime; });
    for (Particle& p : particles_) {
        // Velocity changes before position: from rest, with gravity -10 and a step of 0.1, the
        // first move is already -0.1.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
}

void ParticleSystem::RunEmission(float dt) {
    // The floor keeps the loop below finite, as a cycle of zero length would never use up the
    // step.
    float cycle = std::max(duration, 1e-3f);
    float end = cycleTime_ + dt;
    if (!looping && end >= cycle) {
        // A one-shot emits just for what is left of its cycle: at 4.9 of 5 seconds, a step of 0.2
        // counts as 0.1.
        FireBursts(cycleTime_, cycle);
        rateAccumulator_ += emissionRate * (cycle - cycleTime_);
        emitting_ = false;
    } else {
        float from = cycleTime_;
        // A step may cross the end of one or more cycles. From 4.9 with a step of 0.2 and a cycle
        // of 5, bursts are looked up in 4.9 to 5 and then in 0 to 0.1.
        while (end >= cycle) {
            FireBursts(from, cycle);
            end -= cycle;
            from = 0;
        }
        FireBursts(from, end);
        rateAccumulator_ += emissionRate * dt;
    }
    cycleTime_ = std::min(end, cycle);
    // The epsilon keeps float sums such as 50 × 0.2 from landing just below a whole particle.
    int count = static_cast<int>(rateAccumulator_ + 1e-4f);
    // The fraction waits for later steps: 10 per second at 0.016 adds 0.16 a step, so the seventh
    // reaches 1.12, emits one and keeps 0.12.
    rateAccumulator_ -= static_cast<float>(count);
    Emit(count);
}

void ParticleSystem::FireBursts(float from, float to) {
    // The start counts and the end does not, so a burst on the border of two steps fires once, and
    // one at time 0 fires at the start of each cycle.
    for (const ParticleBurst& burst : bursts)
        if (burst.time >= from && burst.time < to) Emit(burst.count);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position : transform().TransformPoint(p.position);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    // A lifetime of zero counts as fully aged, which avoids dividing by it.
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    Color life = colorOverLifetime.Evaluate(t);
    return {p.color.r * life.r * material.color.r, p.color.g * life.g * material.color.g,
            p.color.b * life.b * material.color.b, p.color.a * life.a * material.color.a};
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (sizeOverLifetime.keys.empty()) return p.size;
    float t = p.lifetime > 0 ? p.age / p.lifetime : 1;
    return p.size * sizeOverLifetime.Evaluate(t);
}

} // namespace engine
