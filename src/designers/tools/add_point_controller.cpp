/*
 * Edits the outline of the first selected polygon one point at a time. UpdateStatus puts each
 * shown marker on the edge or vertex nearest to the camera's position, and CreateNewPoint and
 * DeletePoint then act where the marker stands. InitStart has to run first, since these steps use
 * the marker objects that it spawns.
 */
#include "designers/tools/add_point_controller.h"

#include <utility>

#include "core/widgets/toggle_adapters.h"
#include "designers/tools/mesh_edit_controller.h"
#include "designers/tools/polygon_points.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/select_detail_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

constexpr std::size_t fewestPoints = 4;

}  // namespace

void AddPointController::InitStart() {
    pointObj = SpawnMarker("New point marker", pointObjTemplate);
    deletePointObj = SpawnMarker("Old point marker", deletePointObjTemplate);
}

void AddPointController::UpdateStatus() const {
    const PolygonCollider2D* polygon = uiToggleEditMeshMode->GetStatus() ? SelectedPolygon() : nullptr;
    pointObj.object->SetActive(polygon && virtualPointShow);
    deletePointObj.object->SetActive(polygon && virtualDeletePointShow);
    if (!polygon) return;

    const Point2 middle = mainCamera->GetTransform().XY();
    if (virtualPointShow) Place(pointObj, GetClosestPointOnPolygonEdge(*polygon, middle));
    if (virtualDeletePointShow) Place(deletePointObj, GetClosestVertexOnPolygon(*polygon, middle));
}

// The point goes where UpdateStatus last left the marker, and the edge nearest to that place
// decides where it enters the order of the outline.
void AddPointController::CreateNewPoint() const {
    PolygonCollider2D* polygon = SelectedPolygon();
    if (!polygon) return;
    const Point2 place = pointObj.object->GetTransform().XY();
    InsertPointInPolygon(*polygon, place, FindNearestEdge(*polygon, place));
    FinishEdit(*polygon);
}

void AddPointController::DeletePoint() const {
    PolygonCollider2D* polygon = SelectedPolygon();
    // With four points nothing happens, not even a backup; with five, one goes and four are left.
    if (!polygon || polygon->Points().size() <= fewestPoints) return;
    RemovePointFromPolygon(*polygon, FindClosestPointIndex(*polygon, deletePointObj.object->GetTransform().XY()));
    FinishEdit(*polygon);
}

AddPointController::Marker AddPointController::SpawnMarker(std::string name,
                                                           const ObjectTemplate& markerTemplate) const {
    Object& object = parentForSpawn->AddChild(std::move(name), markerTemplate);
    object.SetActive(false);
    // The scale is read before any zoom factor is applied, and x stands for both axes.
    return {&object, object.GetTransform().LocalScale().x};
}

void AddPointController::Place(const Marker& marker, Point2 position) const {
    marker.object->GetTransform().SetPosition({position, 0});
    UpdateSizePoints(meshEditController->SizeFactor(), marker.normalSize);
}

void AddPointController::UpdateSizePoints(float multiplier, float normalSize) const {
    for (const Marker& marker : {pointObj, deletePointObj}) {
        marker.object->GetTransform().SetLocalScale({Vector2(multiplier * normalSize), 0});
    }
}

// Null when nothing fitting is selected or the polygon has no points, so the nearest-point
// searches get at least one.
PolygonCollider2D* AddPointController::SelectedPolygon() const {
    const auto* part = selectDetailController->FirstSelectedAs<ICanAddPointInCollider>();
    PolygonCollider2D* polygon = part ? &part->GetDetailPolygonCollider() : nullptr;
    return polygon && !polygon->Points().empty() ? polygon : nullptr;
}

// The mesh and the handles are brought in line with the new outline before the backup, so that the
// snapshot is of the finished edit.
void AddPointController::FinishEdit(const PolygonCollider2D& polygon) const {
    PointMeshMaker::GenerateMesh(polygon.GetObject());
    meshEditController->UpdateAfterVertexEdit();
    backUpController->MakeBackup(true);
}

}  // namespace vorlis
