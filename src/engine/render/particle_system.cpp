/*
 * Simulates and draws sprites that live in world space. Once a frame OnLateFrame moves the living
 * particles, erases the expired ones and then adds those that the emission rate owes; Draw only
 * reads the result. Advance is the one integration step, shared by old particles and newborn ones.
 * The emitter's last position is carried between frames to work out its velocity, and is forgotten
 * while nothing is emitted, so that a restart does not measure a jump across the pause.
 */
#include "engine/render/particle_system.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace vorlis {
namespace {

/// Units a second. An emitter that seems to go faster was put somewhere else, and leaves no trail on the way.
constexpr float fastestTravel = 1000;

/// Hands each system in a run a different seed.
struct ParticleSeeds {
    std::uint64_t next = 0;
};

}  // namespace

void ParticleSystem::Draw(DrawList& list) {
    if (!sprite) return;
    // Dividing by the width asks for an area one unit wide in the sprite's proportions: 4 by 2
    // becomes 1 by 0.5. A particle's size is thus its width.
    const Rect area = sprite->Area(sprite->Size() / sprite->Size().x);
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        list.SetTransform(particle.position, particle.size * sizeOverLife.Evaluate(life), particle.angle);
        list.Picture(*sprite, area, colorOverLife.Evaluate(life) * color, material.get());
    }
}

void ParticleSystem::OnCreate() {
    random = Random(RunState<ParticleSeeds>().next++);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles.clear();
    lastOrigin.reset();
}

void ParticleSystem::OnLateFrame() {
    const float seconds = GetClock().FrameTime();
    for (Particle& particle : particles) Advance(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!IsPlaying()) return lastOrigin.reset();

    const Point2 origin(GetTransform().DrawPose().origin);
    Vector2 velocity = Vector2(origin - lastOrigin.value_or(origin)) / seconds;
    // The test is negated so that NaN fails it too: in a frame of zero seconds an emitter at rest
    // gives 0 / 0.
    if (!(glm::length(velocity) < fastestTravel)) velocity = {};
    lastOrigin = origin;

    // The frame's particles are born at moments spread over it, or a fast emitter would leave clumps.
    const float due = Clamp(emissionRate * seconds, 0.f, static_cast<float>(maxParticles));
    // At 10 a second, a frame of 0.25 seconds has 2.5 due. From nothing owed that makes two
    // particles, aged 0.15 and 0.05 seconds, and leaves 0.5 for the next frame. What is left stays
    // below 1, so with nothing due the loop does not run and never divides by zero.
    for (owed += due; owed >= 1; owed -= 1) {
        // At the limit the debt is still paid off, not saved up for a burst once there is room.
        if (particles.size() >= maxParticles) continue;
        const float age = Clamp01((owed - 1) / due) * seconds;
        particles.push_back(NewParticle(origin - Point2(velocity * age), velocity));
        // Catches up with the time since birth, which also sets the age.
        Advance(particles.back(), age);
    }
}

ParticleSystem::Particle ParticleSystem::NewParticle(Point2 origin, Vector2 emitterVelocity) {
    const Transform& transform = GetTransform();
    // The offset is at most 1 long, so the radius scales it to a place and outwardSpeed to a
    // velocity that is full at the rim.
    const Vector2 offset = shape == Shape::Disc ? random.InsideUnitCircle() : transform.Right() * Pick({-1, 1});
    const Vector2 heading = Normalized(Vector2(transform.WorldPose().basis * Point3(direction, 0)));
    const Vector2 thrown = Rotated(heading, Pick({-spread, spread}));
    return {.position = origin + Point2(offset * radius),
            .velocity = thrown * Pick(speed) + offset * outwardSpeed + emitterVelocity * inheritVelocity,
            .lifetime = Pick(lifetime),
            .size = Pick(size),
            .angle = Pick({0, 360}),
            .spin = Pick({-spin, spin})};
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
    // Dividing, unlike multiplying by 1 - drag * seconds, cannot turn the velocity round in a long
    // frame: a drag of 2 over 1 second leaves a third.
    particle.velocity = (particle.velocity + acceleration * seconds) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.age += seconds;
}

}  // namespace vorlis
