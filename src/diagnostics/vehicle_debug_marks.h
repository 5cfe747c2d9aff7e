#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

/// Switches on the debug view, and every optional mark of the vehicle that the world has just spawned.
class VehicleDebugMarks : public Behaviour {
private:
    /// Comes after the world's first frame, and before that of the parts, which decide then whether to draw.
    void OnFirstFrame() override;
};

}  // namespace vorlis
