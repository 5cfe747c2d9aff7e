/*
 * Sets up benches for curves, outlines, meshes, polygons and materials. Each function places props
 * on the bench's stage and puts the experiment's component on them, or on the bench itself when it
 * has to reach several props. Experiments are then given references to the renderers, colliders or
 * spline they work on, and some also get controls on the card. Signs on the stage tell apart
 * experiments that share a bench.
 */
#include "content/diagnostics/bench_families.h"
#include "content/diagnostics/props.h"
#include "content/effects/materials.h"
#include "content/templates/paint.h"
#include "diagnostics/material_experiments.h"
#include "diagnostics/pointer_probes.h"
#include "diagnostics/shape_experiments.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/spline_shape.h"
#include "engine/render/sprite_renderer.h"
#include "parts/geometry/point_mesh_maker.h"
#include "parts/geometry/polygon_authoring.h"
#include "world/map/create_mesh_for_map.h"

namespace vorlis {
namespace {

void GroundCurve(Bench& bench) {
    Object& ground = AddProp(bench.stage, "Ground", {-5, -1});
    auto& shape = ground.Add<SplineShapeController>();
    shape.spline.openEnded = true;
    ground.Add<SplineShapeRenderer>();
    ground.Add<EdgeCollider>();
    // This test and the outline test below are given the same controller, so both work on one
    // spline.
    ground.Add<GroundCurveSetupTest>().shapeController = shape;
    auto& outline = ground.Add<TestSetOutlineShapeProperties>();
    outline.shapeController = shape;
    outline.outlineSprites = {LoadSprite("map/grass")};
    // The ball gets a body so that it drops towards the ground and tries out the edge collider.
    AddBallProp(bench.stage, {-2.4, 2}).Add<Rigidbody2D>();
}

void Landscape(Bench& bench) {
    Object& land = AddProp(bench.stage, "Land", {-4.5, 0});
    auto& test = land.Add<TestGenerateLandscapePoints>();
    test.offsetPoints = land.GetTransform().XY();
    test.pointCount = 20;
    test.amplitude = 2.5f;
    test.length = 9;
    test.downOffset = 2.5f;
    test.drawSphereRadius = 0.12f;
    test.seed = 7;
    bench.AddField("drawSphereRadius", test.drawSphereRadius, 0.05f, 0.5f);

    auto& line = land.Add<LineRenderer>();
    // The points are read in the land object's own space, so the line moves with the object.
    line.useWorldSpace = false;
    line.width = 0.02f;
    line.color = theme::quietText;
    line.loop = true;
    // The points are copied again on every frame, so the line follows whatever the test holds at
    // that moment. With a pointCount of 20 the copy is cut to 20 entries, and a shorter list would
    // be padded with default points.
    bench.EachFrame([&] {
        line.points = test.points;
        line.points.resize(
            static_cast<std::size_t>(test.pointCount));  // the two spare entries are no part of the outline
    });
}

void BuiltMesh(Bench& bench) {
    Object& square = AddProp(bench.stage, "Square", {-3.5, -1.25});
    square.GetTransform().SetLocalScale(Vector3(2.5f));
    square.Add<MeshFilter>();
    square.Add<MeshRenderer>().GetMaterial().SetTexture("_Texture2D", LoadTexture("textures/chequers"));
    // The filter and the collider are added without a mesh or an outline, which leaves the shape
    // to TestCreateMesh.
    square.Add<PolygonCollider2D>();
    square.Add<TestCreateMesh>();
    square.Add<TestObjectMover>();
    // The sign's x is the square's own plus half its scale, -3.5 + 1.25 = -2.25, the middle of a
    // unit square that starts at its origin.
    AddSignProp(bench.stage, "TestCreateMesh", {-2.25, -1.9});

    Object& traced = AddProp(bench.stage, "Traced", {2.25, 0});
    // The corner at 0.6, 0 is set in between the two at x = 1.3, so the outline is not convex and
    // shows how a dent is traced.
    traced.Add<PolygonCollider2D>(std::vector<Point2>{{-1.3, -1.2}, {1.3, -1.2}, {0.6, 0}, {1.3, 1.2}, {-0.8, 0.8}});
    traced.Add<LineRenderer>();
    traced.Add<TestColliderGizmoDrawer>().lineMaterial = std::make_shared<Material>("unlit");
    traced.Add<TestObjectMover>();
    // This sign is a child of the traced shape and goes where it goes, while the sign for the
    // square belongs to the stage and stays put.
    AddSignProp(traced, "TestColliderGizmoDrawer", {0, -1.9});
}

void Polygons(Bench& bench) {
    // The plate starts with an empty outline, and the reshape call further down gives it its first
    // real one.
    Object& polygon = AddPlateProp(bench.stage, "Polygon", {0, 1}, {}, paint::red);
    polygon.GetTransform().SetLocalScale(Vector3(1.6f));
    auto& generator = polygon.Add<PolygonGenerator>();
    // Turns a slider value into a polygon. The value is rounded before the cast, so 7.4 becomes
    // type 7, and the enum therefore needs a type for each whole number between the two ends of
    // the slider. The mesh comes last because it is made from what UpdatePolygon leaves on the
    // object.
    const auto reshape = [&generator](float corners) {
        generator.polygonType = static_cast<PolygonType>(ToInt(std::round(corners)));
        generator.UpdatePolygon();
        PointMeshMaker::GenerateMesh(generator.GetObject());
    };
    const auto fewest = static_cast<float>(PolygonType::Pentagon);
    bench.AddNumber("polygonType", fewest, fewest, static_cast<float>(PolygonType::Hexadecagon), reshape);
    bench.Watch("namePolyon", [&generator] { return generator.namePolyon; });
    // Shows the first polygon at once, without waiting for the slider to move.
    reshape(fewest);

    Object& hill = AddProp(bench.stage, "Hill", {0, -3});
    const std::vector<Point2> outline{{-4.5, 0}, {4.5, 0}, {3, 1.2}, {1, 0.8}, {-1.5, 1.7}, {-3.2, 1}};
    // The right side of an assignment is evaluated first since C++17, so the collider is on the
    // hill before CreateMeshForMap is added.
    hill.Add<CreateMeshForMap>().polygonCollider2D = hill.Add<PolygonCollider2D>(outline);
    hill.Add<MeshFilter>();
    hill.Add<MeshRenderer>().color = Color::Hex(0x4f8a3c);
    AddSignProp(hill, "CreateMeshForMap", {0, 0.4});
}

void Materials(Bench& bench) {
    // The three plates are built alike and each has its own component, so any difference between
    // them comes from that component.
    for (const double x : {-3.0, 0.0, 3.0}) {
        AddBoxProp(bench.stage, "Damaged plate", {x, 1.9}, {2.4f, 1.6f}, paint::cream).Add<TestChangeMaterialLocal>();
    }
    AddSignProp(bench.stage, "TestChangeMaterialLocal", {0, 0.7});

    auto& selector = bench.Add<TestChangeShaderSpriteMesh>();
    // The selector's sprite has to be set before the next two lines, which reach the renderer and
    // its object through it.
    selector.spriteRenderer = AddPictureProp(bench.stage, "fuel/tank_large", {-3, -1.4}, 1.5f);
    selector.spriteRenderer->material = PartMaterial();
    selector.spriteRenderer->GetObject().Add<TestSelectItemShader>();
    // AddBoxProp returns the object, so the renderer that the plate builder put on it is fetched
    // from there.
    selector.meshRenderer =
        AddBoxProp(bench.stage, "Plain plate", {0, -1.4}, {2.4f, 1}, paint::cream).Get<MeshRenderer>();
    AddSignProp(bench.stage, "TestChangeShaderSpriteMesh", {-1.5, -2.6});

    Object& range = AddProp(bench.stage, "Texture range", {3, -1.4});
    // A plain white sprite brings no picture of its own, so what is seen comes from the material.
    auto& picture = range.Add<SpriteRenderer>(WhiteSprite());
    picture.size = Vector2(1.6f);
    picture.material = std::make_shared<Material>("uv_range");
    range.Add<TestUvCalculate>();
    AddSignProp(bench.stage, "TestUvCalculate", {3, -2.6});
}

}  // namespace

std::vector<BenchPlan> ShapeBenches() {
    return {
        {"GroundCurve", "GroundCurveSetupTest TestSetOutlineShapeProperties", GroundCurve},
        {"Landscape", "TestGenerateLandscapePoints", Landscape},
        {"BuiltMesh", "TestCreateMesh TestColliderGizmoDrawer", BuiltMesh},
        {"Polygons", "PolygonGenerator CreateMeshForMap", Polygons},
        {"Materials", "TestChangeMaterialLocal TestChangeShaderSpriteMesh TestSelectItemShader TestUvCalculate",
         Materials},
    };
}

}  // namespace vorlis
