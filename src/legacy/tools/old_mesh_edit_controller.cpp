#include "legacy/tools/old_mesh_edit_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "legacy/input/old_mode_toggles.h"
#include "legacy/input/old_pointer.h"
#include "legacy/parts/old_mesh_maker.h"

namespace vorlis {
namespace {

constexpr double handleDepth = -0.1;
constexpr float handleScale = 0.1f;  ///< of the camera's size

}  // namespace

void OldMeshEditController::OnFirstFrame() {
    for (const auto& child : GetObject().Children()) {
        if (child->tag == arrowTag) child->Destroy();
    }
    for (const Point2& point : GetObject().Require<PolygonCollider>().Points()) {
        Object& handle = *handles.emplace_back(&GetObject().AddChild("Point", arrowTemplate));
        handle.GetTransform().SetLocalPosition({point, handleDepth});
        for (auto* arrow : handle.GetAllInChildren<OldPoinArrowMoveController>()) arrow->meshEditController = this;
    }
    OldFonePlaneButton::Pressed().Connect(*this, &OldMeshEditController::FalseActiveArrows);
    UpdateActiveArrows(false);
}

void OldMeshEditController::OnPointerPress() {
    if (!OldPolygonPointMoveToggle::Status()) return;
    UpdateActiveArrows(true);
    const float scale = Camera::Main(GetScene())->orthographicSize * handleScale;
    for (const Object* handle : handles) {
        Transform& transform = handle->GetTransform();
        transform.SetLocalScale({scale, scale, transform.LocalScale().z});
        // The arrows move along the world's axes however the part is turned.
        transform.SetAngle(0);
    }
}

void OldMeshEditController::UpdatePolygons() const {
    std::vector<Point2> points;
    for (const Object* handle : handles) points.emplace_back(handle->GetTransform().LocalPosition());
    GetObject().Require<PolygonCollider>().SetPoints(std::move(points));
    GetObject().Require<OldMeshMaker>().GenerateMesh();
}

void OldMeshEditController::UpdateActiveArrows(bool status) const {
    for (Object* handle : handles) handle->SetActive(status);
}

void OldMeshEditController::FalseActiveArrows() {
    if (!handles.empty() && handles.front()->IsActive()) UpdateActiveArrows(false);
}

}  // namespace vorlis
