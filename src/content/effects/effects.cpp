/*
 * Fills in objects as fire, smoke, dust, spray, flames and heat haze. The four particle effects
 * begin with a shared helper that loads the picture and sets the common values, after which each
 * sets its own rates, speeds, sizes and colours. The flames and the haze are single sprites whose
 * look comes from a shader. Fire and the jet flame also put a light on the same object.
 */
#include "content/effects/effects.h"

#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

/// In front of the vehicle, so that its skin does not hide them, and after it, so that it stays one draw call.
constexpr int particleOrder = 50;

// These values are set before the caller's own, so an effect can still replace any of them. What
// neither sets keeps the default of ParticleSystem.
ParticleSystem& AddParticles(Object& object, std::string_view picture) {
    auto& particles = object.Add<ParticleSystem>();
    particles.sprite = LoadSprite(picture);
    particles.sortingOrder = particleOrder;
    particles.playOnStart = false;
    particles.spin = 60;
    return particles;
}

void AddPlume(Object& object, std::string_view picture, std::string_view shader) {
    // Each plume gets a new material, so a value set for one flame does not change another that
    // uses the same shader.
    object.Add<SpriteRenderer>(LoadSprite(picture)).material = std::make_shared<Material>(shader);
}

void AddFirelight(Object& object, float radius) {
    auto& light = object.Add<Light2D>();
    light.color = Color::Hex(0xff9a3c);
    light.radius = radius;
}

/// Comes quickly to the colour, then thins away.
Gradient Fading(Color color) {
    // The ends keep the colour and drop only its alpha, so particles do not darken as they fade.
    // Smoke with an alpha of 0.65 has it in full at a tenth of its life and is down to 0.325 at
    // 0.55.
    return {{0, color.WithAlpha(0)}, {0.1f, color}, {1, color.WithAlpha(0)}};
}

}  // namespace

void FireEffect(Object& object) {
    ParticleSystem& fire = AddParticles(object, "effects/flame");
    // Flames give off their own light, so scene lighting should not shade them.
    fire.material = std::make_shared<Material>("unlit");
    fire.emissionRate = 55;
    fire.radius = 0.25f;
    fire.lifetime = {1.1f, 1.6f};
    fire.speed = {0.4f, 1.2f};
    fire.spread = 35;
    fire.inheritVelocity = 0.9f;
    fire.acceleration = {0, 3.2f};
    fire.drag = 1;
    fire.size = {0.45f, 0.75f};
    // Works together with the colours below. The flame shrinks until 0.42 of its life and swells
    // again as the colour turns to grey at 0.46, so one particle serves first as flame and then as
    // smoke. Move the keys of both together.
    fire.sizeOverLife = Curve::Linear({{0, 0.7f}, {0.15f, 1.1f}, {0.42f, 0.8f}, {1, 2.2f}});
    fire.colorOverLife = {{0, Color::Hex(0xfff2b0)},
                          {0.12f, Color::Hex(0xffc23a)},
                          {0.3f, Color::Hex(0xf2642a, 0.85f)},
                          {0.46f, Color::Hex(0x33343a, 0.5f)},
                          {1, Color::Hex(0x3c4654, 0)}};
    AddFirelight(object, 2.2f);
}

void SmokeEffect(Object& object) {
    ParticleSystem& smoke = AddParticles(object, "effects/puff");
    smoke.emissionRate = 18;
    smoke.radius = 0.05f;
    smoke.lifetime = {1, 1.7f};
    smoke.speed = {1.5f, 2.8f};
    smoke.direction = {-1, 0};
    smoke.spread = 18;
    smoke.inheritVelocity = 0.6f;
    smoke.acceleration = {0, 1.2f};
    smoke.drag = 1.4f;
    smoke.size = {0.8f, 1.2f};
    // A puff starts at a fifth of its size, so one of 0.8 leaves the pipe at 0.16 and widens as it
    // drifts.
    smoke.sizeOverLife = Curve::Linear({{0, 0.2f}, {1, 1}});
    smoke.colorOverLife = Fading(Color::Hex(0x7d8794, 0.65f));
}

void DustEffect(Object& object) {
    ParticleSystem& dust = AddParticles(object, "effects/puff");
    // Nothing comes out by itself, so whoever drives the dust has to raise the rate or emit
    // particles.
    dust.emissionRate = 0;
    dust.shape = ParticleSystem::Shape::Line;
    dust.radius = 5;
    dust.lifetime = {0.9f, 1.5f};
    dust.speed = {0.2f, 0.9f};
    dust.spread = 40;
    dust.outwardSpeed = 6;
    dust.acceleration = {0, 0.8f};
    dust.drag = 1.2f;
    dust.size = {1.2f, 2};
    dust.sizeOverLife = Curve::Linear({{0, 0.35f}, {1, 1}});
    dust.colorOverLife = Fading(Color::Hex(0xd9ccb0, 0.4f));
}

void WaterSprayEffect(Object& object) {
    ParticleSystem& spray = AddParticles(object, "effects/drops");
    spray.emissionRate = 90;
    spray.shape = ParticleSystem::Shape::Line;
    spray.radius = 2;
    spray.lifetime = {0.6f, 1};
    spray.speed = {2, 5};
    spray.spread = 25;
    spray.outwardSpeed = 1.5f;
    spray.inheritVelocity = 0.3f;
    // Drops fall under standard gravity. One thrown straight up at 5 climbs about 1.27 and is back
    // after about 1.02 seconds, close to the longest lifetime of 1.
    spray.acceleration = {0, -9.81f};
    spray.size = {0.5f, 0.9f};
    spray.sizeOverLife = Curve::Linear({{0, 0.6f}, {1, 1.3f}});
    spray.colorOverLife = Fading(Color::Hex(0xe8f6ff, 0.9f));
}

void ExhaustFlameEffect(Object& object) {
    AddPlume(object, "engines/exhaust_flame", "exhaust_flame");
}

void JetFlameEffect(Object& object) {
    AddPlume(object, "engines/jet_flame", "jet_flame");
    // The light shares the flame's object, so moving or removing that object takes both along.
    AddFirelight(object, 2.5f);
}

void HeatHazeEffect(Object& object) {
    AddPlume(object, "engines/heat_haze", "heat_haze");
}

}  // namespace vorlis
