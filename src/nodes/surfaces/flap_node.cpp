/*
 * Sets the flap's angle in proportion to its clamped input, and leaves it where it was once the
 * node no longer survives.
 */
#include "nodes/surfaces/flap_node.h"

#include "core/game_static_settings.h"
#include "engine/scene/transform.h"

namespace vorlis {

void FlapNode::NodeUpdate() {
    if (!Survives(wreckHealth)) return;
    flap->SetLocalAngle(inputValue.Clamped() * GameStaticSettings::MaxAngleFlap);
}

}  // namespace vorlis
