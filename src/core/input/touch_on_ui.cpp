/*
 * Remembers from frame to frame whether the pointer is over the interface, because a released
 * finger no longer has a position to test. The last frame of the press therefore decides: one
 * dragged off the interface before it ends emits nothing.
 */
#include "core/input/touch_on_ui.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_list.h"
#include "engine/ui/event_system.h"

namespace vorlis {

void TouchOnUI::UpdateStatus() {
    const Input& input = GetInput();
    const bool fingers = platform == TypePlatform::Android;
    if (fingers ? !input.Touches().empty() : input.IsPrimaryHeld()) {
        const Vector2 position = fingers ? input.Touches().front().position : input.PointerPosition();
        wasTouchingUI = GetScenes().Current().System<EventSystem>().IsOverInterface(position);
    } else if (wasTouchingUI) {
        // Emitted before the flag is cleared, so listeners still see `UIStatus()` as true.
        ActionUiUp.Emit();
        wasTouchingUI = false;
    }
}

}  // namespace vorlis
