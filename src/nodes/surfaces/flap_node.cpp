#include "nodes/surfaces/flap_node.h"

#include "core/game_static_settings.h"
#include "parts/flight/flight_surface.h"

namespace vorlis {

void FlapNode::NodeUpdate() {
    if (Survives(FlightSurface::brokenHealth))
        flap->SetLocalAngle(inputValue.Clamped() * GameStaticSettings::MaxAngleFlap);
}

}  // namespace vorlis
