/*
 * Plays a random gas sound when the gas is opened, with an animation for the sound's first half.
 */
#include "nodes/engines/car_engine_node.h"

#include "engine/audio/audio_source.h"
#include "engine/math/random.h"
#include "nodes/engines/engine_anim_block.h"

namespace vorlis {

void CarEngineNode::GasButton() {
    if (!curWork) StartRoutine(Blip());
}

Routine CarEngineNode::Blip() {
    // Held through both waits, so that opening the gas again can't start a second blip over this
    // one.
    curWork = true;
    const SharedClip clip = audioClipsCarGas.at(GetRandom().Range(0, static_cast<int>(audioClipsCarGas.size())));
    engineAudioSource->PlayOneShot(clip);
    animBlockGas->UpdateAnim(1);
    co_await Seconds(clip->Length() / 2);
    animBlockGas->UpdateAnim(0);
    co_await Seconds(clip->Length() / 2);
    curWork = false;
}

}  // namespace vorlis
