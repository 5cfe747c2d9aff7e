#include "diagnostics/diagnostic_scene.h"

#include "core/audio/audio_mixer_initializer.h"
#include "core/audio/simple_audio_manager.h"
#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/input/touch_on_ui.h"

namespace vorlis {

void DiagnosticSceneDriver::OnCreate() {
    consoleLog->InitConsoleLog();
    audioMixerInitializer->Init(*platform);
    simpleAudioManager->Init();
    resourceLoader->LoadResources();
}

void DiagnosticSceneDriver::OnFirstFrame() {
    audioMixerInitializer->InitStart();
}

void DiagnosticSceneDriver::OnFrame() {
    consoleLog->UpdateStatus();
    touchOnUI->UpdateStatus();
}

}  // namespace vorlis
