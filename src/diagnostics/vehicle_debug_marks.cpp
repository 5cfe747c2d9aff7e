/*
 * Turns on the debug drawing system and then the debug flags of components found by searching the
 * scene from its root. It runs once, so components added later keep their own settings. Mass marks
 * are set by searching below each centre-of-mass system instead.
 */
#include "diagnostics/vehicle_debug_marks.h"

#include "engine/render/debug_draw.h"
#include "nodes/controls/led_display_node.h"
#include "nodes/rotors/heli_screw_smoke_particle_handler.h"
#include "nodes/surfaces/wheel_node.h"
#include "parts/flight/center_of_mass_system.h"
#include "parts/geometry/mass_detail.h"

namespace vorlis {
namespace {

// Taking the flag as a pointer to member lets one loop serve classes whose flags have different
// names.
template <class T>
void SwitchOn(const Scene& scene, bool T::*flag) {
    for (T* component : scene.Root().GetAllInChildren<T>()) component->*flag = true;
}

}  // namespace

void VehicleDebugMarks::OnFirstFrame() {
    Scene& scene = GetScene();
    scene.System<DebugDraw>().enabled = true;
    SwitchOn(scene, &CenterOfMassSystem::gizmos);
    SwitchOn(scene, &WheelNode::debug);
    SwitchOn(scene, &HeliScrewSmokeParticleHandler::debugMode);
    SwitchOn(scene, &LEDdisplayNode::debug);
    // The parts of the panel and the map have masses too, which count for nothing.
    for (const CenterOfMassSystem* body : scene.Root().GetAllInChildren<CenterOfMassSystem>()) {
        for (MassDetail* part : body->GetObject().GetAllInChildren<MassDetail>()) part->debug = true;
    }
}

}  // namespace vorlis
