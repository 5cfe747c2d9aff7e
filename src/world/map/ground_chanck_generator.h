#pragma once

#include <optional>
#include <vector>

#include "engine/render/spline.h"
#include "engine/scene/behaviour.h"
#include "world/map/shape_bounds_updater.h"

namespace vorlis {

class CopyEdgeColliderToPolygonColliderClose;
class ParallaxEffect;
class SplineShapeController;

/// Endless ground with a flat bottom: a spline over the stretch around the camera, rebuilt as the camera moves on.
/// A point's height depends only on its x and the seed, so the ground is the same wherever it is built from.
/// Lengths are world units, whatever the object's scale.
class ClosedGroundChanckGenerator : public Behaviour {
public:
    static constexpr int chunkSize = 1000;  ///< the spacing of the spline's points

    SplineShapeController* shapeController = nullptr;
    CopyEdgeColliderToPolygonColliderClose* copyEdgeColliderToPolygonCollider = nullptr;  ///< optional
    ParallaxEffect* parallaxEffect = nullptr;

    int seed = 0;
    int jump = 50;  ///< heights lie from -jump to jump - 1
    int downClamp = 0;
    int fill = 0;         ///< pixels of the fill texture to a unit of the shape
    float rounding = 50;  ///< the length of the top points' tangents
    int bottomLength = 50;

    void Init(const Transform& camera);

    /// Rebuilds the chunk under the camera with the present settings.
    void UpdateGroundShape();

    /// The centre of the chunk under the camera, a multiple of `chunkSize`.
    double GetCurrentChunk() const;

    /// How fast the ground passes under the camera, as a share of the camera's own speed.
    float CalculateParalaxCoefficent() const;

protected:
    /// The three points of the surface around `centre`, from left to right.
    std::vector<SplinePoint> TopPoints(double centre) const;

private:
    void OnFrame() override;

    virtual Spline MakeSpline(double centre) const;
    void ShapeViewUpdate();
    double CameraX() const;
    int HeightAt(double x) const;

    const Transform* observerTrans = nullptr;
    double currentChanckBoundaryMin = 0;
    double currentChanckBoundaryMax = 0;
    std::optional<ShapeBoundsUpdater> shapeBoundsUpdater;
};

/// Endless ground that is only a line.
class OpenGroundChanckGenerator : public ClosedGroundChanckGenerator {
private:
    Spline MakeSpline(double centre) const override { return {TopPoints(centre), true}; }
};

}  // namespace vorlis
