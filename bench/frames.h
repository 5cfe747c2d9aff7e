#pragma once

#include <vector>

#include "measure.h"

namespace vorlis {

class Driver;

/// Runs and draws a frame, and returns its draw calls once the last pixel is drawn.
int WholeFrame(Driver& game);

/// Milliseconds for each of the next whole frames.
std::vector<double> FrameTimes(Driver& game, int count);

/// The median whole frame beside the screen quad.
Reading TimeFrames(Driver& game, Effort effort);

}  // namespace vorlis
