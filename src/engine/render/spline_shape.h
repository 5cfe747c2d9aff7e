#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/renderer.h"
#include "engine/render/spline.h"
#include "engine/render/sprite.h"

namespace vorlis {

/// The pictures of a spline shape.
struct SplineShapeProfile {
    /// The edge sprite for stretches whose left side faces within these degrees, counter-clockwise from straight up.
    /// The first sprite is used. It repeats along the spline with its pivot on the line and its top to the left.
    struct AngleRange {
        float start = 0;
        float end = 360;
        std::vector<std::shared_ptr<Sprite>> sprites;
    };

    std::string name;
    std::shared_ptr<Texture> fillTexture;
    std::vector<AngleRange> angleRanges;
};

/// A spline in its object's space, with the pictures that its `SplineShapeRenderer` dresses it in. A closed one
/// should run clockwise, so that its edge sprites stand on the outside.
class SplineShapeController : public Component {
public:
    Spline spline;
    std::shared_ptr<SplineShapeProfile> profile;
    float fillPixelsPerUnit = Sprite::defaultPixelsPerUnit;  ///< the default also stands in for 0 and less

    /// Hands the spline, as it is now, to the object's renderer. The profile and the density need no baking.
    void BakeMesh();
};

/// Draws the spline last baked by its object's `SplineShapeController`, tinted with `color`. Pictures are laid out
/// from the spline's own coordinates, so they stay in place when a shape is rebuilt around a stretch that it keeps.
class SplineShapeRenderer : public Renderer {
public:
    /// If given, nothing is drawn while this box of the object's space, and an edge sprite beyond it, is out of view.
    std::optional<Bounds> localBounds;

    void Draw(DrawList& list) override;

private:
    friend class SplineShapeController;

    /// A piece of the inside, with upright sides.
    struct Trapezoid {
        Point2 bottomLeft;
        Point2 bottomRight;
        Point2 topRight;
        Point2 topLeft;
    };

    void Bake(const SplineShapeController& source);
    void CutIntoTrapezoids(const std::vector<Point2>& outline);
    void DrawFill(DrawList& list, Point2 origin, const Bounds& view) const;
    void DrawEdge(DrawList& list, Point2 origin, const Bounds& view, const std::vector<SplineSample>& stretch) const;

    Ref<const SplineShapeController> controller;
    std::vector<std::vector<SplineSample>> stretches;
    std::vector<Trapezoid> inside;
};

}  // namespace vorlis
