/*
 * Prepares the log, the mixer and then the audio manager on creation, and emits `started` only
 * after the mixer's second stage.
 */
#include "content/scenes/basics_driver.h"

#include "core/scenes/scene_installer.h"

namespace vorlis {

void BasicsDriver::OnCreate() {
    basics.consoleLog.InitConsoleLog();
    basics.audioMixerInitializer.Init(SceneInstaller::GetCurrentPlatform());
    basics.simpleAudioManager.Init();
}

void BasicsDriver::OnFirstFrame() {
    basics.audioMixerInitializer.InitStart();
    started.Emit();
}

}  // namespace vorlis
