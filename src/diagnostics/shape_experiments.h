#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class LineRenderer;
class Material;
class PolygonCollider2D;
class SplineShapeController;
class Sprite;

/// Lays a spline shape, and the edge collider beside it, along a sine wave.
class GroundCurveSetupTest : public Behaviour {
public:
    Ref<SplineShapeController> shapeController;
    int pointCount = 10;
    float amplitude = 1;
    float length = 10;

private:
    void OnFirstFrame() override;
};

/// Makes the outline of a random strip of land, and marks its points in the debug view.
class TestGenerateLandscapePoints : public Behaviour {
public:
    Point2 offsetPoints;  ///< of the marks
    int pointCount = 10;
    float amplitude = 1;
    float length = 10;
    float downOffset = 10;
    float drawSphereRadius = 1;
    int seed = 0;  ///< the game's generator is reseeded with it
    std::vector<Point2> points;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
};

/// Gives a spline shape one edge picture all the way round.
class TestSetOutlineShapeProperties : public Behaviour {
public:
    Ref<SplineShapeController> shapeController;
    std::vector<std::shared_ptr<Sprite>> outlineSprites;

private:
    void OnFirstFrame() override;
};

/// Makes its mesh and its polygon collider a unit square.
class TestCreateMesh : public Behaviour {
private:
    void OnFirstFrame() override;
};

/// Traces its polygon collider with its line renderer, and again whenever it has moved.
class TestColliderGizmoDrawer : public Behaviour {
public:
    std::shared_ptr<Material> lineMaterial;
    Color lineColor = Color::White();
    float extensionDistance = 0.01f;  ///< how far the line starts early, to close its corner

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Trace();

    Ref<LineRenderer> lineRenderer;
    Ref<PolygonCollider2D> polygonCollider;
    std::vector<Point2> closedPoints;
    Point3 objPos;
};

}  // namespace vorlis
