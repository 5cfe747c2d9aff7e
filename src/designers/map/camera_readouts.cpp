/*
 * Writes the camera's position into a label, along with the selected part's size or else the zoom,
 * and centres a frame on the camera. Neither class has a frame hook, so both show the state as of
 * the last call.
 */
#include "designers/map/camera_readouts.h"

#include <fmt/core.h>

#include "core/records/number_text.h"
#include "designers/window/select_detail_controller.h"
#include "engine/math/scalar.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace vorlis {
namespace {

int Whole(double value) {
    // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return ToInt(RoundHalfEven(value));
}

}  // namespace

void CameraPositionDisplayController::UpdateStatus() const {
    const Point2 place = mainCamera->GetTransform().XY();
    if (const Ref<Transform> part = selectDetailController->FirstSelected().transform) {
        // The x scale alone stands for the size, and it skips `Whole`, which would turn 1.5 into
        // 2.
        const std::string size = FormatNumber(part->LocalScale().x);
        text->SetText(fmt::format("X:{0}\tY:{1}\tDetail Size:{2}", Whole(place.x), Whole(place.y), size));
    } else {
        const int zoom = Whole(mainCamera->orthographicSize);
        text->SetText(fmt::format("X:{0}\tY:{1}\tZoom:{2}", Whole(place.x), Whole(place.y), zoom));
    }
}

void CameraSizeFrameMoveController::UpdatePos() const {
    rectTransform->GetTransform().SetXY(mainCamera->GetTransform().XY());
}

}  // namespace vorlis
