/*
 * Keeps a set of handles for each selected part that can be reshaped, and carries a dragged handle
 * over to the part's collider and mesh. A press on a handle records the handle and its part and
 * raises the moving flag; UpdateModel then lets the mover shift the handle and rebuilds the
 * outline from all handles of that part. Each outline is a copy of the collider's points, and a
 * difference between the two shows that something else changed the polygon.
 */
#include "designers/tools/mesh_edit_model.h"

#include <unordered_set>
#include <utility>

#include "designers/tools/move_detail_model.h"
#include "designers/window/select_detail_controller.h"
#include "engine/physics/collider.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

// Local z of a handle, which puts it in front of its part, since lower z is nearer to the front.
constexpr double zPosSpawnPointMove = -10;

}  // namespace

MeshEditModel::MeshEditModel(MoveDetailModel& moveDetailModel, const SelectDetailController& selectDetailController,
                             ObjectTemplate pointMoveTemplate)
    : moveDetailModel(moveDetailModel),
      selectDetailController(selectDetailController),
      pointMoveTemplate(std::move(pointMoveTemplate)) {}

void MeshEditModel::UpdateModel(bool editStatus, float sizeFactor) {
    // Without a selected handle the flag drops, so that a drag does not count as going on.
    isMovingVertices = isMovingVertices && selectTransformMovePoint;
    if (!editStatus) return ClearAndStopEdit();

    const std::vector<DetailItemInEditor> selected = selectDetailController.GetOnlySelectedDetailItemInEditor();
    DeleteUnselectedPoints(selected);
    for (const DetailItemInEditor& item : selected) {
        const bool reshapable = item.collider && dynamic_cast<IChangeMesh*>(item.detail.Get());
        if (reshapable && !FindPointMoveByOrder(item.spawnOrder)) SpawnPointsInDetail(item);
    }
    // Handles are matched to the collider before the mover runs, as UpdateDetailMesh writes every
    // handle of the part back by index.
    UpdateAfterVertexEdit();
    if (moveDetailModel.MoveDetails(selectTransformMovePoint.Get())) UpdateDetailMesh();

    // The new factor is stored either way, but handles are resized only if it differs, which also
    // corrects those spawned above at the old factor.
    if (std::exchange(multiplierSizePoints, sizeFactor) != sizeFactor) UpdateSizePoints();
}

void MeshEditModel::UpdateAfterVertexEdit() {
    for (auto& [order, heap] : pointMoveHeaps) {
        if (heap.collider && heap.collider->Points() != heap.outline) RespawnPoints(heap);
    }
}

void MeshEditModel::ClearAndStopEdit() {
    DeleteUnselectedPoints({});
}

void MeshEditModel::SpawnPointsInDetail(const DetailItemInEditor& item) {
    PointMoveHeap& heap = pointMoveHeaps[item.spawnOrder];
    heap = {item.transform->GetObject(), item.spawnOrder, item.collider, {}, {}};
    RespawnPoints(heap);
}

void MeshEditModel::RespawnPoints(PointMoveHeap& heap) {
    DestroyPoints(heap);
    heap.outline = heap.collider->Points();
    for (std::size_t index = 0; index < heap.outline.size(); ++index) {
        heap.pointsMove.push_back({SpawnPointMove(heap.outline[index], *heap.objDetail, heap.DetailOrder), index});
    }
}

Object& MeshEditModel::SpawnPointMove(Point2 position, Object& perentSpawn, int detailOrder) {
    Object& handle = perentSpawn.AddChild("Point handle", pointMoveTemplate);
    handle.Add<MeshEdtiObjButtonPoint>().Init(*this, detailOrder);
    handle.GetTransform().SetLocalPosition({position, zPosSpawnPointMove});
    // Read before Resize, while the handle still has the template's scale: 0.2 at a factor of 2
    // becomes 0.4, and a later reading would apply the factor twice.
    standartSizeMovePoints = handle.GetTransform().LocalScale().x;
    Resize(handle);
    return handle;
}

void MeshEditModel::DestroyPoints(PointMoveHeap& heap) {
    for (const PointMove& point : std::exchange(heap.pointsMove, {})) {
        if (point.objPointMove) point.objPointMove->Destroy();
    }
}

void MeshEditModel::DeleteUnselectedPoints(const std::vector<DetailItemInEditor>& selected) {
    std::unordered_set<int> kept;
    for (const DetailItemInEditor& item : selected) kept.insert(item.spawnOrder);
    for (auto entry = pointMoveHeaps.begin(); entry != pointMoveHeaps.end();) {
        // A heap goes when its part is no longer selected or its collider is gone.
        if (kept.contains(entry->first) && entry->second.collider) {
            ++entry;
        } else {
            DestroyPoints(entry->second);
            entry = pointMoveHeaps.erase(entry);
        }
    }
}

void MeshEditModel::UpdateDetailMesh() {
    // The id can outlast its heap, as when the part is unselected during a drag, and the lookup
    // below would then throw.
    if (!FindPointMoveByOrder(selectChangeDetailOrder)) return;
    PointMoveHeap& heap = pointMoveHeaps.at(selectChangeDetailOrder);
    for (const PointMove& point : heap.pointsMove) {
        heap.outline[point.pointInColliderOrder] = Point2(point.objPointMove->GetTransform().LocalPosition());
    }
    // Outline and collider change together; a difference would make UpdateAfterVertexEdit replace
    // the handles, the dragged one included.
    heap.collider->SetPoints(heap.outline);
    PointMeshMaker::GenerateMesh(*heap.objDetail);
}

void MeshEditModel::UpdateSizePoints() const {
    for (const auto& [order, heap] : pointMoveHeaps) {
        for (const PointMove& point : heap.pointsMove) Resize(*point.objPointMove);
    }
}

void MeshEditModel::Resize(const Object& handle) const {
    handle.GetTransform().SetLocalScale({Vector2(multiplierSizePoints * standartSizeMovePoints), 0});
}

void MeshEdtiObjButtonPoint::OnPointerPress() {
    meshEdtiModel->SelectTransPoint(&GetTransform());
    meshEdtiModel->SelectChangeDetail(detailOrder);
    meshEdtiModel->SetVerticesMoving(true);
}

}  // namespace vorlis
