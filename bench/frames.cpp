/*
 * Times whole frames of a game, from running the frame to its last pixel, and pairs them with a
 * screen quad drawn in turn.
 */
#include "frames.h"

#include <GLES3/gl3.h>

#include "screen_quad.h"
#include "support/driver.h"

namespace vorlis {

int WholeFrame(Driver& game) {
    game.RunFrames();
    const int drawCalls = game.Draw();
    // Drawing calls may return before the GPU is done, so without this wait its work would escape
    // the clock.
    glFinish();
    return drawCalls;
}

std::vector<double> FrameTimes(Driver& game, int count) {
    std::vector<double> times(count);
    for (double& time : times) time = Milliseconds([&] { WholeFrame(game); });
    return times;
}

Reading TimeFrames(Driver& game, Effort effort) {
    // Left out of the samples, as a first frame can carry one-off costs.
    WholeFrame(game);
    const ScreenQuad quad;
    std::vector<Reading> samples(effort.Times(240, 2));
    for (Reading& sample : samples) {
        sample.work = Milliseconds([&] { sample.drawCalls = WholeFrame(game); });
        sample.yardstick = Milliseconds([&] { quad.Draw(); });
    }
    return MedianOf(samples);
}

}  // namespace vorlis
