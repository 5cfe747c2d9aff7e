#pragma once

#include "measure.h"

namespace vorlis {

// Milliseconds for a whole frame, beside the screen quad.
Reading TrainerFrame(Effort effort);
Reading LargeVehicleFrame(Effort effort);
Reading BodyWindowFrame(Effort effort);
Reading CloseBodyWindowFrame(Effort effort);
Reading NodeWindowFrame(Effort effort);
Reading DistantNodeWindowFrame(Effort effort);
/// Beside a frame with one.
Reading FleetFrame(Effort effort);

/// Milliseconds, beside bare Box2D.
Reading LargeVehicleStep(Effort effort);

// Milliseconds for the worst frame of an event, beside the median frame of the flight before it.
Reading FlipHitch(Effort effort);
Reading CrashHitch(Effort effort);
Reading FireHitch(Effort effort);
Reading GroundRebuildHitch(Effort effort);

// Milliseconds for 2,000 parts, beside 1,000.
Reading SpawnGrowth(Effort effort);
/// Milliseconds for a plate whose outline has 8,000 corners, beside 4,000.
Reading OutlineGrowth(Effort effort);
Reading LoadGrowth(Effort effort);
Reading SaveGrowth(Effort effort);
Reading SelectAllGrowth(Effort effort);
Reading DragGrowth(Effort effort);

// Beside a program that only opens the window: milliseconds, and mebibytes. These need a display.
Reading StartToMenu(Effort effort);
Reading PeakMemory(Effort effort);

// Mebibytes at the end, beside the beginning.
Reading MemoryAfterLongFlight(Effort effort);
Reading MemoryAfterSceneChanges(Effort effort);

}  // namespace vorlis
