/*
 * Runs a piston engine's update, all of which a wreck skips.
 */
#include "nodes/engines/engine_node.h"

#include <utility>

namespace vorlis {

void EngineNode::NodeUpdate() {
    if (!Works(outputFire)) return;

    // Remembers the last state, so gas held open calls `GasButton` once.
    const bool wasDown = std::exchange(gasButtonDown, inputGasValue.On());
    if (gasButtonDown && !wasDown && IsSounding()) GasButton();

    Run();
    FollowGasWithPitch(inputGasValue.Clamped());
    Publish();
}

}  // namespace vorlis
