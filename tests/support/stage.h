#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/driver.h"

namespace vorlis {

/// A small black scene with a camera that shows 8 by 8 units at 32 pixels each, for tests that look at pixels.
class Stage : public Driver {
public:
    Camera& camera;

    Stage();

    Object& AddObject(Point2 position = {}) const;
    /// A square of plain colour.
    SpriteRenderer& AddSquare(Color color, Point2 position = {}, float side = 2) const;
    /// A mesh of the outline, with texture coordinates in local units.
    MeshRenderer& AddPolygon(const std::vector<Vector2>& outline, Point2 position = {}) const;

    /// Draws a frame and says whether the pixel on that point of the world has the colour, within a few percent.
    testing::AssertionResult Shows(Point2 position, Color expected);
};

/// How many pixels differ visibly between two frames of the same size.
int CountDifferences(const Pixels& a, const Pixels& b);

}  // namespace vorlis
