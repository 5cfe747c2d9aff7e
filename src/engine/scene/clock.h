#pragma once

#include <cstdint>

namespace vorlis {

/// The game's time. It is fed from outside the loop, so a test can run faster than the wall clock.
class Clock {
public:
    static constexpr float stepLength = 0.02f;   ///< seconds in one physics step
    static constexpr double maxFrameTime = 0.1;  ///< a slower frame slows the game down instead

    /// Seconds since the start, as of this frame.
    double Now() const { return now; }
    /// Seconds this frame lasts.
    float FrameTime() const { return frameTime; }
    /// `stepLength` during a physics step, otherwise `FrameTime`.
    float DeltaTime() const { return inPhysicsStep ? stepLength : frameTime; }
    std::uint64_t FrameCount() const { return frameCount; }
    bool InPhysicsStep() const { return inPhysicsStep; }
    /// How far this frame lies past the last physics step, from 0 to 1 of a step.
    float StepBlend() const;

private:
    friend class Engine;

    void BeginFrame(double seconds);
    /// Whether another step is due in this frame; if so, it has begun.
    bool NextPhysicsStep();

    double now = 0;
    double unstepped = 0;
    float frameTime = 0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

const Clock& GetClock();

}  // namespace vorlis
