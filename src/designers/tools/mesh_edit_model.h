#pragma once

#include <map>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/pointer_listener.h"

namespace vorlis {

class MoveDetailModel;
class PolygonCollider2D;
class SelectDetailController;
struct DetailItemInEditor;

/// Gives each selected free-polygon part a handle on every point, and reshapes it as they are dragged.
class MeshEditModel {
public:
    /// The mover and the selection must outlive the model. The template's scale is that of a handle at factor 1.
    MeshEditModel(MoveDetailModel& moveDetailModel, const SelectDetailController& selectDetailController,
                  ObjectTemplate pointMoveTemplate);

    /// Once a frame.
    void UpdateModel(bool editStatus, float sizeFactor);
    /// Gives new handles to the parts whose outline was changed by anything but a handle.
    void UpdateAfterVertexEdit();

    /// A handle is held down.
    bool AreVerticesMoving() const { return isMovingVertices; }
    void SetVerticesMoving(bool moving) { isMovingVertices = moving; }
    /// The handle that a drag moves, and the id of its part.
    void SelectTransPoint(Transform* point) { selectTransformMovePoint = point; }
    void SelectChangeDetail(int detailOrder) { selectChangeDetailOrder = detailOrder; }

private:
    /// The handle of one point.
    struct PointMove {
        Ref<Object> objPointMove;
        std::size_t pointInColliderOrder;
    };

    /// The handles of one part.
    struct PointMoveHeap {
        Ref<Object> objDetail;
        int DetailOrder;
        Ref<PolygonCollider2D> collider;
        std::vector<PointMove> pointsMove;
        std::vector<Point2> outline;  ///< the collider's points as the handles know them
    };

    void ClearAndStopEdit();
    bool FindPointMoveByOrder(int spawnDetail) const { return pointMoveHeaps.contains(spawnDetail); }
    void SpawnPointsInDetail(const DetailItemInEditor& item);
    void RespawnPoints(PointMoveHeap& heap);
    Object& SpawnPointMove(Point2 position, Object& perentSpawn, int detailOrder);
    static void DestroyPoints(PointMoveHeap& heap);
    void DeleteUnselectedPoints(const std::vector<DetailItemInEditor>& selected);
    void UpdateDetailMesh();
    void UpdateSizePoints() const;
    void Resize(const Object& handle) const;

    MoveDetailModel& moveDetailModel;
    const SelectDetailController& selectDetailController;
    ObjectTemplate pointMoveTemplate;
    Ref<Transform> selectTransformMovePoint;
    int selectChangeDetailOrder = 0;
    float standartSizeMovePoints = 1;
    bool isMovingVertices = false;
    std::map<int, PointMoveHeap> pointMoveHeaps;  ///< by `DetailOrder`
    float multiplierSizePoints = 1;
};

/// Sits on a handle and tells the model when it is taken and let go.
class MeshEdtiObjButtonPoint : public Component, public IPointerListener {
public:
    void Init(MeshEditModel& model, int order) {
        meshEdtiModel = &model;
        detailOrder = order;
    }

private:
    void OnPointerPress() override;
    void OnPointerRelease() override { meshEdtiModel->SetVerticesMoving(false); }

    MeshEditModel* meshEdtiModel = nullptr;
    int detailOrder = 0;
};

}  // namespace vorlis
