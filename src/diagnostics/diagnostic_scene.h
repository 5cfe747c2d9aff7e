#pragma once

#include "core/storage/application_path.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AudioMixerInitializer;
class ConsoleLog;
class ResourceLoader;
class SimpleAudioManager;
class TouchOnUI;

/// Starts and runs the services of a diagnostic scene. The behaviours on trial run themselves.
class DiagnosticSceneDriver : public Behaviour {
public:
    ConsoleLog* consoleLog = nullptr;
    AudioMixerInitializer* audioMixerInitializer = nullptr;
    SimpleAudioManager* simpleAudioManager = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Injected<TypePlatform> platform{*this};
    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TouchOnUI> touchOnUI{*this};
};

}  // namespace vorlis
