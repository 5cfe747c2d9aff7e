/*
 * Turns health into a leak: none from leakingHealth up, a growing trickle below it, and everything
 * at once under burstHealth.
 */
#include "nodes/supply/tank_node.h"

namespace vorlis {

namespace {

constexpr float leakingHealth = 0.95f;
constexpr float burstHealth = 0.05f;
constexpr float worstLeak = 0.5f;  ///< litres a second

}  // namespace

float TankNode::Leak(float litres, float warningHealth) {
    const float health = PublishHealth();
    outputLeakage = health < warningHealth ? 1 : 0;
    if (death || health >= leakingHealth) return litres;

    death = health < burstHealth;
    // At health 0.6 the loss is 0.4 * 0.5 = 0.2 litres a second.
    return death ? 0 : litres - (1 - health) * worstLeak * GetClock().DeltaTime();
}

}  // namespace vorlis
