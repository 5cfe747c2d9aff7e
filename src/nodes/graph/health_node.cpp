/*
 * Turns a part's damage into a health output and a single, lasting death.
 */
#include "nodes/graph/health_node.h"

#include "engine/scene/object.h"
#include "parts/damage/health_system.h"

namespace vorlis {

void HealthNode::NodeInit(int order) {
    Node::NodeInit(order);
    healthSystem = GetObject().Get<HealthSystem>();
}

float HealthNode::Health() const {
    // A part without a health system counts as whole.
    return healthSystem ? healthSystem->GetCurrentHealth01() : 1;
}

float HealthNode::PublishHealth() {
    return outputHealth = Health();
}

bool HealthNode::Survives(float threshold) {
    // `death` is tested first, so a dead node no longer publishes and its output stays at 0.
    if (!death && PublishHealth() <= threshold) {
        death = true;
        outputHealth = 0;
        OnDeath();
    }
    return !death;
}

}  // namespace vorlis
