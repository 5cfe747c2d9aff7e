#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/component.h"
#include "parts/base/capabilities.h"
#include "parts/flight/build_dependencies.h"

namespace vorlis {

/// A part's health: worn down by impacts, fire and crashes until the part dies and, as a rule, falls off.
/// It is at zero until the part is handed its build's body.
class HealthSystem : public Component, public IDamageable, public IUseBuildRb2, public IContactListener {
public:
    float detailHealth = 1;
    float damageResistance = 1;  ///< how much of a blow the part keeps from what is behind it, at full health
    float fractureRate = 5;      ///< the build's speed above which touching something hurts
    bool dropable = true;

    /// Returns the damage that passes through. A negative damage heals.
    float TakeDamage(float damage) override;
    float GetCurrentHealth01() const override;
    void SetRigidbody2D(Rigidbody2D& rigidbody2D) override;

    /// Turns the part into debris with a body of its own; only the first call does anything.
    void DropDetail();

protected:
    virtual void SetViewTakeDamage() {}
    virtual void DeathDetail();
    virtual void DamageFromHit(const Contact& /*collision*/) {}

    /// A unit vector, or zero once in a great while.
    static Vector2 RandomDirection();

private:
    void OnContactBegin(const Contact& contact) override;
    static void ApplyRandomImpulseAndTorque(Rigidbody2D& rb2);

    Ref<Rigidbody2D> airplaneRb2;  ///< none once the part has dropped
    float currentHealth = 0;
    bool detailDeath = false;
};

}  // namespace vorlis
