/*
 * Lifts the build along the wing's own up axis in each physics step. The area is measured on the
 * first frame; until then it is 0, and so is the lift.
 */
#include "parts/flight/wing_physics_system.h"

namespace vorlis {

void WingPhysicsSystem::OnFirstFrame() {
    const Vector2 size = MeasureSize();
    wingArea = size.x * size.y;
    if (CyStart) {
        // Lift peaks at 16 degrees and then falls away to nothing at 65, as in a stall.
        Cy = Curve::Smooth({{0, 0},
                            {2, 0.29},
                            {4, 0.4},
                            {6, 0.59},
                            {8, 0.73},
                            {10, 0.89},
                            {12, 0.99},
                            {14, 1.12},
                            {16, 1.2},
                            {65, 0}});
    }
}

void WingPhysicsSystem::Push(float health) {
    constexpr float tornHealth = 0.1f;
    // Damage does not weaken the lift until it ends it altogether.
    if (health > tornHealth) Lift(*wingTrans, wingTrans->Up());
}

}  // namespace vorlis
