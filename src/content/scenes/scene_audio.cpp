/*
 * Gives a scene its sound object, which carries the volume mixer and the player for interface
 * sounds, and returns both for the scene's initializer. The player's source is put in the "Ui"
 * group.
 */
#include "content/scenes/scene_audio.h"

#include "content/theme/theme.h"
#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace vorlis {
namespace {

/// Each halving of a slider takes 10 dB off, which the ear hears as half as loud.
Curve VolumeCurve() {
    // The input is how far the slider is turned down. At 0.5, 0.75 and 0.875 a half, a quarter and
    // an eighth are left, and each halving adds 0.125. At 0.97 about five halvings have passed,
    // hence 0.625.
    return Curve::Smooth({{0, 0}, {0.5f, 0.125f}, {0.75f, 0.25f}, {0.875f, 0.375f}, {0.97f, 0.625f}, {1, 1}});
}

std::vector<SimpleAudioUiItem> InterfaceSounds() {
    return {
        {theme::clickSound, LoadClip("ui/button")},
        {"detailSelectSwift", LoadClip("ui/detail_select_swift")},
        {"detailSelectLong", LoadClip("ui/detail_select_long")},
        {"detailStopMove", LoadClip("ui/detail_stop_move")},
        {"nodeSelectPort", LoadClip("ui/node_select_port")},
        {"nodeConnect", LoadClip("ui/node_connect")},
        {"nodeMove", LoadClip("ui/node_move")},
    };
}

}  // namespace

SceneAudio AddSceneAudio(Scene& scene) {
    Object& object = scene.AddObject("Audio");
    auto& mixer = object.Add<AudioMixerInitializer>();
    mixer.multiplyCurve = VolumeCurve();

    auto& interfaceSounds = object.Add<SimpleAudioManager>();
    interfaceSounds.audioSource = &object.Add<AudioSource>();
    interfaceSounds.audioSource->group = "Ui";
    interfaceSounds.simpleAudioUiItems = InterfaceSounds();
    return {mixer, interfaceSounds};
}

}  // namespace vorlis
