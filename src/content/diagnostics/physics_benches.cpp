/*
 * Builds the pages for trying out forces, breaking, bouncing, parallax and combined colliders. A
 * page function puts props together on the bench's stage, adds the behaviour on trial to them and
 * ties its fields to controls on the card. Positions are relative to the parent, so a prop hung on
 * another one moves and turns with it. PhysicsBenches lists the pages in the order of their tabs.
 */
#include <fmt/core.h>

#include "content/diagnostics/bench_families.h"
#include "content/diagnostics/props.h"
#include "content/templates/paint.h"
#include "diagnostics/physics_experiments.h"
#include "diagnostics/scene_experiments.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "parts/geometry/center_of_mass_marker.h"

namespace vorlis {
namespace {

void Impulse(Bench& bench) {
    AddPenProp(bench.stage);
    Object& beam = AddBoxProp(bench.stage, "Beam", {0, -2.5}, {3, 0.5f}, paint::blue);
    auto& body = beam.Add<Rigidbody2D>();
    body.mass = 20;
    // Drag on both movement and spin lets the beam settle between pushes.
    body.drag = body.angularDrag = 1;
    beam.Add<CenterOfMassMarker>().circleRadius = 0.15f;
    Transform& thruster = AddPictureProp(beam, "panel/arrow", {0.5, 0.45}, 1.5f, paint::red).GetTransform();

    auto& test = beam.Add<TestApplyForceToChild>();
    test.rb2d = body;
    test.childObject = thruster;
    bench.AddField("force", test.force, 0, 100);
    // The range runs from end to end of the beam, which is 3 units long. AddNumber does not call
    // the handler for the start value, so 0.5 has to repeat the x at which the arrow was placed.
    bench.AddNumber("childObject.x", 0.5f, -1.5f, 1.5f, [&thruster](float x) {
        thruster.SetLocalXY({x, thruster.LocalPosition().y});
    });
    bench.AddButton("ApplyForceUpward", [&test] { test.ApplyForceUpward(); });
}

void SteadyForce(Bench& bench) {
    AddPenProp(bench.stage);
    Object& zone = AddProp(bench.stage, "Trigger", {0, 1.6});
    auto& look = zone.Add<SpriteRenderer>(WhiteSprite());
    look.size = Vector2(4, 2);
    look.color = theme::accent.WithAlpha(0.25f);
    // A trigger reports the crate without stopping it. Its box takes the picture's size, so the
    // patch on show is exactly the zone.
    zone.Add<BoxCollider>(*look.size).isTrigger = true;
    zone.Add<TestColisionEntre>();
    AddSignProp(zone, "TestColisionEntre", {-3.2, 0});

    Object& crate = AddBoxProp(bench.stage, "Crate", {0, -2.3}, {1, 1}, paint::cream);
    AddPictureProp(crate, "panel/arrow", {}, 1.5f, paint::red);
    // With drag, a steady force leads to a steady speed instead of an ever greater one.
    crate.Add<Rigidbody2D>().drag = 1;
    bench.AddField("force", crate.Add<TestRbForce>().force, 0, 20);
}

// Makes a piece with a collider but no body of its own; it is given the beam's body to refer to.
Object& AddBreakablePiece(Object& parent, std::string name, Point2 at, Rigidbody2D& body) {
    Object& piece = AddProp(parent, std::move(name), at);
    // The value of the assignment goes on to the collider, so one figure sizes both the picture
    // and the box.
    piece.Add<BoxCollider>(*(piece.Add<SpriteRenderer>(WhiteSprite()).size = Vector2(0.66f)));
    piece.Add<TestUnparentChildren>().rb = body;
    return piece;
}

void Breaking(Bench& bench) {
    AddPenProp(bench.stage);
    Object& beam = AddBoxProp(bench.stage, "Beam", {0, 2.1}, {4, 0.4f}, paint::red);
    auto& body = beam.Add<Rigidbody2D>();
    // Keeps the beam hanging still until Drop is pressed.
    body.simulated = false;
    AddBreakablePiece(beam, "Left piece", {-1.6, -0.55}, body);
    // The right piece is a parent in its turn, so breaking can be tried two levels deep. Its
    // children are placed from its own middle: the last is at 1.2 + 1.4 = 2.6 along the beam, past
    // the end at 2.
    Object& holder = AddBreakablePiece(beam, "Right piece", {1.2, -0.55}, body);
    for (const Point2& at : {Point2(-0.7, 0), Point2(0.7, 0), Point2(1.4, 0)}) {
        AddBreakablePiece(holder, "Child", at, body);
    }
    // The tilt brings one end down before the other, and the pieces turn with the beam as its
    // children.
    beam.GetTransform().SetAngle(8);
    bench.AddButton("Drop", [&body] { body.simulated = true; });
}

void Bouncing(Bench& bench) {
    AddFloorProp(bench.stage);
    auto& test = AddBallProp(bench.stage, {0, -2.35}).Add<TestBouncingBall>();
    // The curve starts at slope 2, while the average from 0 to 1 is 1, so the ball leaves the
    // floor fast and slows on its way up.
    test.bounceCurve = {{.time = 0, .value = 0, .outSlope = 2}, {.time = 1, .value = 1}};
    test.bounceHeight = 3;
    bench.AddField("bounceHeight", test.bounceHeight, 0, 5);
    bench.AddField("bounceSpeed", test.bounceSpeed, 0, 5);
}

void Parallax(Bench& bench) {
    // The camera is taken from the other behaviour on trial, so the layers also show that its
    // injection worked.
    Camera& camera = *bench.Add<TestInjectedCamera>()._camera;
    const auto addLayer = [&](const char* picture, Point2 at, float scale, float share) {
        Object& layer = AddProp(bench.stage, picture, at);
        // The picture's lower edge at its drawn scale, so that the sign hangs 0.3 below it
        // whatever the picture's height. An edge at -2 with a scale of 0.6 gives -1.2, and the
        // sign goes to -1.5.
        const float foot = AddPictureProp(layer, picture, {}, scale).Area().min.y * scale;
        AddSignProp(layer, fmt::format("{}", share), {0, foot - 0.3});
        auto& effect = layer.Add<TestParallaxEffect>();
        effect.cam = camera.GetTransform();
        effect.parralaxEffect = share;
    };
    addLayer("map/cloud", {-2.5, 2.2}, 0.6f, 0.9f);
    addLayer("map/windsock", {2.5, -0.8}, 0.3f, 0.5f);
    addLayer("map/tree", {0, -2.2}, 0.6f, 0);

    // The host aims the camera at the bench's focus every frame and would undo a direct move. The
    // slider therefore moves this empty prop, and the camera follows it.
    Transform& eye = AddProp(bench.stage, "Eye").GetTransform();
    bench.focus = eye;
    bench.AddNumber("cam.x", 0, -4, 4, [&eye](float x) { eye.SetLocalXY({x, 0}); });
}

void Measuring(Bench& bench) {
    Object& group = AddProp(bench.stage, "Group");
    AddBoxProp(group, "Beam", {0, 0}, {4, 1}, paint::cream);
    AddBoxProp(group, "Post", {-1.5, 1}, {1, 1}, paint::red);
    AddBallProp(group, {1.2, -0.95});
    auto& test = group.Add<TestCombinedCollider>();
    bench.AddNumber("angle", 0, -90, 90, [&group](float degrees) { group.GetTransform().SetAngle(degrees); });
    bench.AddButton("OnEnable", [&test] {
        // Switched off first, so that switching on is a real change and OnEnable runs again, for
        // instance after the group has been turned.
        test.SetEnabled(false);
        test.SetEnabled(true);
    });
}

}  // namespace

std::vector<BenchPlan> PhysicsBenches() {
    return {
        {"Impulse", "TestApplyForceToChild CenterOfMassMarker", Impulse},
        {"SteadyForce", "TestRbForce TestColisionEntre", SteadyForce},
        {"Breaking", "TestUnparentChildren", Breaking},
        {"Bouncing", "TestBouncingBall", Bouncing},
        {"Parallax", "TestParallaxEffect TestInjectedCamera", Parallax},
        {"Measuring", "TestCombinedCollider", Measuring},
    };
}

}  // namespace vorlis
