/*
 * Checks the arithmetic that gives a part its size, mass and outline: merged collider bounds, mass
 * by area, a weighted centre of mass and generated polygons. Each test makes a Driver first, gives
 * the calculation colliders, transforms or weighted items, and compares the result with figures
 * that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "core/console/console_log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "parts/geometry/center_of_mass_calculator.h"
#include "parts/geometry/combined_collider.h"
#include "parts/geometry/mass_detail.h"
#include "parts/geometry/point_mesh_maker.h"
#include "parts/geometry/polygon_authoring.h"
#include "support/driver.h"

namespace vorlis {
namespace {

TEST(CombinedCollider, SkipsInactiveCollidersAndReplacesAFirstOfNoSize) {
    Driver driver;
    Object& part = driver.GetScene().AddObject("Part");
    part.Add<BoxCollider>(Vector2(0), Vector2(100, 100));
    Object& hidden = part.AddChild("Hidden");
    hidden.Add<BoxCollider>(Vector2(50));
    hidden.SetActive(false);
    hidden.AddChild("Active by its own flag").Add<BoxCollider>(Vector2(4, 2), Vector2(1, 0));
    part.AddChild("Wheel").Add<CircleCollider>(1.0f, Vector2(0, -2));

    // The box about (1, 0) spans x -1 to 3 and y -1 to 1, and the circle spans x -1 to 1 and y -3
    // to -1. Together they make 4 by 4 about (1, -1). The hidden box of 50 adds nothing, yet its
    // child counts because its own flag is on.
    CombinedCollider combined;
    combined.CalculateCombinedBounds(part);
    EXPECT_EQ(combined.GetSizeWidth(), 4);
    EXPECT_EQ(combined.GetSizeHeight(), 4);
    EXPECT_EQ(combined.GetCenterOffset(part), Vector2(1, -1));

    hidden.Child(0).SetActive(false);
    combined.CalculateCombinedBounds(hidden);
    EXPECT_EQ(combined.GetArea(), 0);
}

TEST(MeshDetailMass, WeighsByTheUprightBoxAndMirrorsItsCentre) {
    Driver driver;
    Object& plate = driver.GetScene().AddObject("Plate");
    plate.Add<PolygonCollider2D>(std::vector<Point2>{{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    auto& mass = plate.Add<MeshDetailMass>();
    mass.mass = 3;
    mass.centerOfMassOffset = {0.5, 0};
    plate.GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_FLOAT_EQ(mass.GetMass(), 12);
    EXPECT_EQ(mass.GetCenterOfMassOffset(), Vector2(-0.5, 0));

    const auto& filter = plate.Add<MeshFilter>();
    PointMeshMaker::GenerateMesh(plate);
    EXPECT_EQ(filter.mesh->triangles.size(), 6u);
    EXPECT_EQ(filter.mesh->uv[2], Vector2(2, 2));
    // At 45 degrees the square of side 2 needs an upright box of side 2√2. The area doubles from 4
    // to 8, and the mass from 12 to 24.
    plate.GetTransform().SetLocalAngle(45);
    EXPECT_NEAR(mass.GetMass(), 24, 1e-3);
    // This is the outline's centre (1, 1) with x mirrored; neither the 0.5 offset nor the turn
    // shows in it.
    EXPECT_EQ(mass.GetCenterOfMassOffset(), Vector2(-1, 1));
}

TEST(CenterOfMassCalculator, WeighsItsItemsAndWarnsWithoutAny) {
    Driver driver;
    CenterOfMassCalculator calculator;
    calculator.AddItem({{0, 0, 7}, 1});
    calculator.AddItem({{4, 0, 0}, 3});
    EXPECT_EQ(calculator.CalculateBuildMass(), 4);
    // (0 * 1 + 4 * 3) / 4 = 3, and the depth of 7 is dropped.
    EXPECT_EQ(calculator.CalculateCenterOfMass(), Vector2(3, 0));

    calculator.ClearItems();
    EXPECT_EQ(calculator.CalculateCenterOfMass(), Vector2(0));
    EXPECT_NE(ConsoleLog::History().find("Total mass is zero."), std::string::npos);
}

TEST(PolygonGenerator, MakesARegularOutlineAndNamesIt) {
    Driver driver;
    Object& part = driver.GetScene().AddObject("Part");
    const auto& collider = part.Add<PolygonCollider2D>();
    auto& generator = part.Add<PolygonGenerator>();
    generator.polygonType = PolygonType::Octagon;
    generator.UpdatePolygon();
    ASSERT_EQ(collider.Points().size(), 8u);
    EXPECT_EQ(collider.Points()[0], Point2(1, 0));
    // Corners are 45 degrees apart from (1, 0) on, so index 2 is at 90 degrees.
    EXPECT_NEAR(collider.Points()[2].y, 1, 1e-9);
    EXPECT_EQ(generator.namePolyon, "8 Octagon");
}

}  // namespace
}  // namespace vorlis
