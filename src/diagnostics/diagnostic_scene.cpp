/*
 * Loads the resources once on creation, then refreshes the state of touches on the interface each
 * frame.
 */
#include "diagnostics/diagnostic_scene.h"

#include "core/catalogue/resource_loader.h"
#include "core/input/touch_on_ui.h"

namespace vorlis {

void DiagnosticSceneDriver::OnCreate() {
    resourceLoader->LoadResources();
}

void DiagnosticSceneDriver::OnFrame() {
    touchOnUI->UpdateStatus();
}

}  // namespace vorlis
