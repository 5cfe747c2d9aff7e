/*
 * Wears a part's health down and, the first time it reaches zero, runs the death hook, which
 * normally turns the part into debris. Contacts, fires and crashes all come through TakeDamage,
 * which updates the view before it checks for death. Dropping gives the part its own body, takes
 * its mass off the build and throws it clear.
 */
#include "parts/damage/health_system.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "parts/flight/water_simulation_system.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {
namespace {

constexpr float damagePerSpeed = 5;
constexpr float debrisBuoyancy = 0.1f;

/// What is left of a build weighs at least this, whatever the parts that fell off it add up to.
constexpr float lightestBuild = 1;

void PutOnLayer(Object& object, int layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) PutOnLayer(*child, layer);
}

}  // namespace

float HealthSystem::TakeDamage(float damage) {
    // The upper bound stops a negative damage from healing past full health.
    currentHealth = Clamp(currentHealth - damage, 0.0f, detailHealth);
    SetViewTakeDamage();
    if (currentHealth <= 0 && !detailDeath) {
        detailDeath = true;
        DeathDetail();
    }
    // The health used is what remains after this blow. With a resistance of 4 and half the health
    // left, a damage of 10 passes 8 on; a part that has just died holds nothing back.
    return std::max(0.0f, damage - damageResistance * GetCurrentHealth01());
}

float HealthSystem::GetCurrentHealth01() const {
    return detailHealth > 0 ? currentHealth / detailHealth : 0;
}

void HealthSystem::SetRigidbody2D(Rigidbody2D& rigidbody2D) {
    airplaneRb2 = rigidbody2D;
    currentHealth = detailHealth;
}

void HealthSystem::DropDetail() {
    if (!airplaneRb2) return;
    // Emptying the reference first makes later calls return at once and stops the debris from
    // taking contact damage.
    Rigidbody2D& build = *std::exchange(airplaneRb2, nullptr);
    Object& part = GetObject();
    const auto* massDetail = part.Get<MassDetail>();
    const float partMass = massDetail ? massDetail->GetMass() : 0;
    // A build of 10 that loses a part of 3 keeps 7, and one of 5 that loses 4.5 is held at 1. A
    // build already at 0.6 stays there and is not raised to 1.
    build.mass = std::max(std::min(build.mass, lightestBuild), build.mass - partMass);

    auto& body = part.Add<Rigidbody2D>();
    if (partMass > 0) body.mass = partMass;
    body.drag = build.drag;
    body.angularDrag = build.angularDrag;
    part.Add<WaterSimulationSystem>().Init(GetTransform(), body, debrisBuoyancy);
    ApplyRandomImpulseAndTorque(body);
    PutOnLayer(part, layers::debris);
    part.SetParent(nullptr);
}

void HealthSystem::DeathDetail() {
    if (dropable) DropDetail();
}

Vector2 HealthSystem::RandomDirection() {
    return Normalized(GetRandom().InsideUnitCircle());
}

void HealthSystem::OnContactBegin(const Contact& contact) {
    if (!airplaneRb2) return;
    // The speed from before the step is used because the collision may already have slowed the
    // body. At 9, with the default rate of 5, the excess of 4 costs 20 health.
    const float excessSpeed = glm::length(airplaneRb2->VelocityBeforeStep()) - fractureRate;
    if (excessSpeed <= 0) return;
    TakeDamage(excessSpeed * damagePerSpeed);
    // Runs even when the damage above has just dropped the part.
    DamageFromHit(contact);
}

void HealthSystem::ApplyRandomImpulseAndTorque(Rigidbody2D& rb2) {
    constexpr int weakestImpulse = 5;
    constexpr int strongestImpulse = 14;
    constexpr float strongestTorque = 10;

    const Vector2 direction = RandomDirection();
    // The integer range leaves out its upper end, so the added 1 lets the strongest impulse come
    // up.
    rb2.AddImpulse(direction * static_cast<float>(GetRandom().Range(weakestImpulse, strongestImpulse + 1)));
    rb2.AddTorqueImpulse(GetRandom().Range(-strongestTorque, strongestTorque));
}

}  // namespace vorlis
