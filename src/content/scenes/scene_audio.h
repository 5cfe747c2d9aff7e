#pragma once

namespace vorlis {

class AudioMixerInitializer;
class Scene;
class SimpleAudioManager;

/// The sound components that every scene carries, for its initializer to start.
struct SceneAudio {
    AudioMixerInitializer& mixer;
    SimpleAudioManager& interfaceSounds;
};

SceneAudio AddSceneAudio(Scene& scene);

}  // namespace vorlis
