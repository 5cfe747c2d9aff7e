#pragma once

#include "engine/scene/behaviour.h"

namespace vorlis {

class BackUpController;
class Camera;
class IToggle;
class MeshEditController;
class PolygonCollider2D;
class SelectDetailController;

/// Adds and removes points of the first selected polygon, at markers that keep nearest to the middle of the view.
class AddPointController : public Component {
public:
    const SelectDetailController* selectDetailController = nullptr;
    MeshEditController* meshEditController = nullptr;
    const IToggle* uiToggleEditMeshMode = nullptr;
    BackUpController* backUpController = nullptr;
    ObjectTemplate pointObjTemplate;
    ObjectTemplate deletePointObjTemplate;
    Object* parentForSpawn = nullptr;

    void InitStart();
    void UpdateStatus() const;

    void ShowVirtualAddPoint() { virtualPointShow = true; }
    void HideVirtualAddPoint() { virtualPointShow = false; }
    void ShowVirtualDeletePoint() { virtualDeletePointShow = true; }
    void HideVirtualDeletePoint() { virtualDeletePointShow = false; }

    void CreateNewPoint() const;
    /// A polygon keeps at least four.
    void DeletePoint() const;

private:
    /// A marker and the scale that its template gave it.
    struct Marker {
        Object* object = nullptr;
        float normalSize = 1;
    };

    Marker SpawnMarker(std::string name, const ObjectTemplate& markerTemplate) const;
    void Place(const Marker& marker, Point2 position) const;
    void UpdateSizePoints(float multiplier, float normalSize) const;
    PolygonCollider2D* SelectedPolygon() const;
    void FinishEdit(const PolygonCollider2D& polygon) const;

    Injected<Camera> mainCamera{*this};
    bool virtualPointShow = false;
    bool virtualDeletePointShow = false;
    Marker pointObj;
    Marker deletePointObj;
};

}  // namespace vorlis
