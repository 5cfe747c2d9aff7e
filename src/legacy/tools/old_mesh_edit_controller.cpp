/*
 * Reshapes a polygon part through handles that stand on the points of its collider. They are made
 * hidden in the first frame, shown by a press on the part while point moving is switched on, and
 * hidden again by a press on the background. An arrow that moves has the outline read back from
 * all the handles, and the mesh is made again from it. The handles keep the order of the polygon's
 * points, and that order defines the outline.
 */
#include "legacy/tools/old_mesh_edit_controller.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "legacy/input/old_mode_toggles.h"
#include "legacy/input/old_pointer.h"
#include "legacy/parts/old_mesh_maker.h"

namespace vorlis {
namespace {

constexpr double handleDepth = -0.1;
// At a camera size of 5 a handle gets a scale of 0.5.
constexpr float handleScale = 0.1f;  ///< of the camera's size

}  // namespace

void OldMeshEditController::OnFirstFrame() {
    // Tagged children that are already there have no entry in the list below, so they would not be
    // shown, hidden or read with the others.
    for (const auto& child : GetObject().Children()) {
        if (child->tag == arrowTag) child->Destroy();
    }
    for (const Point2& point : GetObject().Require<PolygonCollider2D>().Points()) {
        const auto& handle = poinArrowMoveControllerItem.emplace_back(SpawnHandle(point));
        // An arrow calls through this pointer whenever it moves, so it is set before the handles
        // can be shown.
        for (OldPoinArrowMoveController* arrow : handle.poinArrowMoveControllers) arrow->meshEditController = this;
    }
    OldFonePlaneButton::Pressed().Connect(*this, &OldMeshEditController::FalseActiveArrows);
    UpdateActiveArrows(false);
}

OldMeshEditController::PoinArrowMoveControllerItem OldMeshEditController::SpawnHandle(Point2 point) const {
    Object& handle = GetObject().AddChild("Point", arrowTemplate);
    handle.GetTransform().SetLocalPosition({point, handleDepth});
    const auto arrow = [&handle](std::size_t child) {
        return &handle.Child(child).Require<OldPoinArrowMoveController>();
    };
    return {{arrow(0), arrow(1), arrow(2)}, &handle.GetTransform(), &handle};
}

void OldMeshEditController::OnPointerPress() {
    if (!OldPolygonPointMoveToggle::Status()) return;
    UpdateActiveArrows(true);
    // Scaling with the camera's size keeps the handles equally large on screen at different zooms.
    // It is worked out at the press, so a later zoom takes effect at the next one.
    const float scale = Camera::Main(GetScene())->orthographicSize * handleScale;
    for (const PoinArrowMoveControllerItem& handle : poinArrowMoveControllerItem) {
        Transform& transform = *handle.poinArrowMoveControllerTransfotm;
        transform.SetLocalScale({scale, scale, transform.LocalScale().z});
        // The arrows move along the world's axes however the part is turned.
        transform.SetAngle(0);
    }
}

// Uses local positions, the same space in which the handles were placed from the collider's
// points. The collider and the `OldMeshMaker` must both still be on the part.
void OldMeshEditController::UpdatePolygons() const {
    std::vector<Point2> points;
    for (const PoinArrowMoveControllerItem& handle : poinArrowMoveControllerItem) {
        points.emplace_back(handle.poinArrowMoveControllerTransfotm->LocalPosition());
    }
    // The collider has to change first, because the mesh is made from it.
    GetObject().Require<PolygonCollider2D>().SetPoints(std::move(points));
    GetObject().Require<OldMeshMaker>().GenerateMesh();
}

void OldMeshEditController::UpdateActiveArrows(bool status) const {
    for (const PoinArrowMoveControllerItem& handle : poinArrowMoveControllerItem) {
        handle.poinArrowMoveControllerObj->SetActive(status);
    }
}

void OldMeshEditController::FalseActiveArrows() {
    if (poinArrowMoveControllerItem.empty()) return;
    // The handles are switched together, so the first one tells the state of them all. The check
    // for an empty list has to come before it.
    if (poinArrowMoveControllerItem.front().poinArrowMoveControllerObj->IsActive()) UpdateActiveArrows(false);
}

}  // namespace vorlis
