#pragma once

namespace vorlis {

class AudioMixerInitializer;
class Scene;
class SimpleAudioManager;

/// The sound components that every scene carries, for its initializer to start.
struct SceneAudio {
    /// The tag of the sound of a button or a list row.
    static constexpr const char* buttonTag = "button";

    AudioMixerInitializer& mixer;
    SimpleAudioManager& interfaceSounds;
};

SceneAudio AddSceneAudio(Scene& scene);

}  // namespace vorlis
