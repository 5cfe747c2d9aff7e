/*
 * Runs the fan while Active is on and the battery holds charge, trading Ah for cooling each frame.
 */
#include "nodes/power/electricity_cooling_node.h"

#include "engine/audio/audio_source.h"
#include "engine/math/scalar.h"
#include "engine/scene/transform.h"

namespace vorlis {

void ElectricityCoolingNode::NodeUpdate() {
    if (!Survives()) return;

    Switch(inputActive.On() && inputBattery > 0);
    if (work) {
        Cool(Health());
        inputBattery.Drain(electricityConsumption * GetClock().DeltaTime());
    }
    // Called when the fan is off too, so the blades coast: from 1000 degrees a second at 500 they
    // take 2 seconds.
    TurnBlades();
}

void ElectricityCoolingNode::OnDeath() {
    Silence();
    outputColling = 0;
}

void ElectricityCoolingNode::Switch(bool on) {
    // Without this the start sound would begin anew each frame.
    if (on == work) return;
    work = on;
    if (work) {
        audioRoutine = StartRoutine(Whirr());
    } else {
        Silence();
    }
}

void ElectricityCoolingNode::TurnBlades() {
    const float dt = GetClock().DeltaTime();
    currentRotationSpeed = work ? MoveTowards(currentRotationSpeed, targetSpeed, acceleration * dt)
                                : MoveTowards(currentRotationSpeed, 0, deceleration * dt);
    for (Transform* blades : fanTrans) {
        blades->Rotate({0, 0, currentRotationSpeed * dt});
    }
}

Routine ElectricityCoolingNode::Whirr() {
    audioSource->PlayOneShot(audioClipStart);
    co_await Seconds(audioClipStart->Length());
    audioSource->PlayLoop(audioClipLoop);
}

void ElectricityCoolingNode::Silence() {
    // Stopped first, since a waiting Whirr would otherwise start the loop after the silence.
    audioRoutine.Stop();
    audioSource->Stop();
}

}  // namespace vorlis
