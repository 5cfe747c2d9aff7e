#pragma once

#include "nodes/graph/node.h"

namespace vorlis {

class HealthSystem;

/// The node of a part that can be damaged. Its output 0 is "Health".
class HealthNode : public Node {
public:
    void NodeInit(int order) override;

protected:
    /// Most types that give out before their health is quite gone do so here.
    static constexpr float wreckHealth = 0.01f;

    using Node::Node;

    /// From 1 for a whole part to 0 for a wreck.
    float Health() const;
    /// Writes the health to its output and returns it, for the types that never die for good.
    float PublishHealth();
    /// Publishes the health while it is above `threshold`. The first time it is not, the output
    /// drops to 0 and `OnDeath` runs; from then on the answer is false, whatever the health does.
    bool Survives(float threshold = 0);
    /// Zeroes the outputs and stops what the node drives.
    virtual void OnDeath() {}

    OutputPort outputHealth{*this, "Health"};
    bool death = false;  ///< never cleared; a type that dies by a rule of its own sets it in place of `Survives`

private:
    HealthSystem* healthSystem = nullptr;  ///< a part in the designer may have none
};

}  // namespace vorlis
