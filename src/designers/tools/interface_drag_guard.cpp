#include "designers/tools/interface_drag_guard.h"

#include "core/input/input_controller.h"
#include "designers/tools/move_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/ui/event_system.h"

namespace vorlis {

void InterfaceDragGuard::OnFrame() {
    if (inputController->IsTapDown()) {
        mover.SetMoveBlock(GetScene().System<EventSystem>().TookPrimaryPress() && !roster.IsArmed());
    } else if (!inputController->IsDragging()) {
        mover.SetMoveBlock(false);
    }
}

}  // namespace vorlis
