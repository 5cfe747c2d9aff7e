/*
 * Decides each frame whether a press that began on the interface may move parts.
 */
#include "designers/tools/interface_drag_guard.h"

#include "core/input/input_controller.h"
#include "core/input/touch_on_ui.h"
#include "designers/tools/move_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"

namespace vorlis {

// The kind is set on the tap and kept while the drag lasts, so OnControl blocks throughout but
// OnSpawnList only over the interface.
void InterfaceDragGuard::UpdateStatus() {
    if (inputController->IsTapDown() && touchOnUI->UIStatus()) {
        press = roster.IsArmed() ? Press::OnSpawnList : Press::OnControl;
    } else if (inputController->IsTapDown() || !inputController->IsDragging()) {
        press = Press::Elsewhere;
    }
    mover.SetMoveBlock(press == Press::OnControl || (press == Press::OnSpawnList && touchOnUI->UIStatus()));
}

}  // namespace vorlis
