/*
 * Sets up benches for flying, propellers, rotors, fire, shooting, a gauge and connected nodes.
 * Each function builds its vehicle, part or picture on the stage, adds the system to be tried and
 * fills in by hand the references and figures it works with. Sliders and fields on the card then
 * change those values while the bench runs, and watches show the result. Catalogue parts are
 * mounted on stands that do not move, whereas the airplane has a simulated body and becomes the
 * bench's focus.
 */
#include <fmt/core.h>

#include "content/diagnostics/bench_families.h"
#include "content/diagnostics/props.h"
#include "content/effects/materials.h"
#include "content/templates/paint.h"
#include "core/widgets/joystick.h"
#include "diagnostics/flight_prototypes.h"
#include "diagnostics/node_prototypes.h"
#include "diagnostics/weapon_ray.h"
#include "engine/math/units.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "nodes/rotors/screw_pitch_handler.h"
#include "parts/damage/fire_system.h"
#include "parts/damage/health_system.h"
#include "parts/flight/air_density_system.h"

namespace vorlis {
namespace {

// Builds only the looks and the fuselage collider, and Flight adds the body. Later children are
// drawn in front, so the order matters: fin and canopy sit behind the fuselage and the wing lies
// over it.
Object& AddAirplane(Object& stage) {
    Object& airplane = AddProp(stage, "Airplane");
    AddPictureProp(airplane, "body/fin", {-1.5, 0.5}, 0.7f).material = PaintMaskMaterial();
    AddPictureProp(airplane, "body/canopy_bubble", {0.6, 0.44}, 0.6f).material =
        PaintMaskMaterial(paint::cream, paint::red, paint::glass);
    AddPlateProp(airplane, "Fuselage", {},
                 {{-2, -0.15}, {-0.5, -0.35}, {1.2, -0.35}, {2.3, -0.1}, {1.4, 0.3}, {-0.5, 0.3}, {-2, 0.15}},
                 paint::cream);
    AddPictureProp(airplane, "wings/wing_small", {0.1, -0.12}, 0.9f).material = PaintMaskMaterial();
    return airplane;
}

Joystick& AddStick(const Ui& card) {
    constexpr float diameter = 136;
    const Ui base = Ui(card.AddPicture("Stick").Size(diameter, diameter).GetObject());
    // A canvas of its own gives the stick a separate place in the drawing order.
    base.GetObject().Add<Canvas>(sorting_layers::screen, 1);
    auto& joystick = base.GetObject().Add<FixedJoystick>();
    joystick.SetSprungStatus(false);
    joystick.SetHandleRange(0.66f);
    // The joystick keeps pointers to the rectangles of the base and the knob, which belong to the
    // same small tree as the joystick itself.
    joystick.background = &base.GetRect();
    base.GetObject().Require<Image>().sprite = LoadSprite("panel/stick_base");
    const Placed<Image> knob = base.AddPicture("Knob").Size(diameter / 3, diameter / 3);
    knob->sprite = LoadSprite("panel/stick_knob");
    const Placed<Image> marks = base.AddPicture("Marks").Fill();
    marks->sprite = LoadSprite("panel/stick_marks");
    // The marks fill the whole base and are added after the knob, so they have to let the pointer
    // through or they would take the presses meant for the stick.
    marks->blocksPointer = false;
    joystick.handle = &knob.GetRect();
    return joystick;
}

void Flight(Bench& bench) {
    Object& airplane = AddAirplane(bench.stage);
    Transform& frame = airplane.GetTransform();
    auto& body = airplane.Add<Rigidbody2D>();
    body.mass = 1200;
    // Fixed at the airplane's origin, so the uneven shape of the fuselage does not shift the point
    // it turns about.
    body.centerOfMass = Vector2(0);
    // Without gravity the airplane needs no lift to stay up, and drag is what slows it when the
    // engine is turned down.
    body.gravityScale = 0;
    body.drag = 1;
    bench.focus = frame;

    auto& engine = airplane.Add<EngineForceSystem>();
    engine.rb2Airplane = body;
    engine.airplaneTransform = frame;
    engine.engineTransform = AddProp(airplane, "Engine", {-2, 0}).GetTransform();
    // On a mass of 1200 this force gives an acceleration of 2400 / 1200 = 2.
    engine.engineForce = 2400;
    engine.lineLength = 2.5f;
    engine.sliderEngine = bench.AddNumber("sliderEngine", 0, 0, 1);

    auto& autopilot = airplane.Add<AirplaneAutopilotJoystick>();
    // The middle of the range is neutral, so the slider starts at 0.5 and the airplane does not
    // turn.
    Slider& aileron = bench.AddNumber("eleronSlider", 0.5f, 0, 1);
    autopilot.airplaneTransform = frame;
    autopilot.eleronSlider = aileron;
    // The airplane is mirrored by a scale of -1 along x, and the turning below reads the same
    // scale.
    bench.AddSwitch("flipped", false, [&frame](bool flipped) { frame.SetLocalScale({flipped ? -1 : 1, 1, 1}); });
    autopilot.floatingJoystick = AddStick(bench.card);
    // There is no wing to turn it, so the aileron does that directly.
    bench.EachFrame([&] {
        constexpr float fullTurnRate = 90;
        // Maps the slider from 0..1 to -1..1 and scales it. At 0.75 the rate is (1.5 - 1) * 90 =
        // 45, at 0.5 it is 0, and a flipped airplane gets -45 for the same slider. The rate is
        // written on every frame, so it replaces whatever a collision left behind.
        body.angularVelocity = (2 * aileron.Value() - 1) * fullTurnRate * frame.LocalScale().x;
    });

    auto& speedLog = airplane.Add<DebugSpeedTest>();
    speedLog.OnValuesEdited();
}

void Propeller(Bench& bench) {
    constexpr float scale = 2;
    const Point2 hub{-2, 0};
    // The engine goes in first and the spinner last, so the blades turn in front of the engine and
    // the spinner covers their middle.
    AddPictureProp(bench.stage, "engines/piston", hub - Point2(1.3, 0), scale);
    Transform& blades = AddPictureProp(bench.stage, "rotors/propeller_blades", hub, scale).GetTransform();
    Transform& spinner = AddPictureProp(bench.stage, "rotors/propeller_spinner", hub, scale, paint::red).GetTransform();
    auto& animator = bench.Add<Animator>();
    // One pass of the track is one full turn about the x axis, which is the shaft as seen from the
    // side.
    animator.tracks = {TurnTrack(blades, Curve::Linear({{0, 0}, {1, 360}}), {1, 0, 0})};
    // At speed 1 a turn takes 480 seconds. A speed of 2400, equal to the revolutions per minute,
    // therefore gives 5 turns a second where the true figure is 40.
    animator.length = 8 * secondsPerMinute;  // an eighth of the true speed, which the eye can follow
    // The blades stand still until the propeller system, which is given this animator, sets a
    // speed.
    animator.speed = 0;

    Transform& stage = bench.stage.GetTransform();
    auto& air = bench.Add<AirDensitySystem>();
    // The density is tied to the stage's transform, which is the one the height slider moves.
    air.Init(stage);
    auto& propeller = bench.Add<AirplanePropellerSystem>();
    propeller.screwTransform = spinner;
    propeller.airDensitySystem = air;
    propeller.propellerAnim = animator;
    propeller.maxRPM = 2400;
    // Both are set together, so the propeller starts at full power, which is also the upper end of
    // its field.
    propeller.maxEnginePower = propeller.currentEnginePower = 180;
    propeller.maxLiftForce = 14000;
    propeller.timeToMaxRPM = 2;
    propeller.airResistanceCurve = Curve::Linear({{0, 0.5f}, {1, 1}});

    bench.AddField("currentEnginePower", propeller.currentEnginePower, 0, propeller.maxEnginePower);
    propeller.screwPitchSlider = bench.AddNumber("screwPitchSlider", 0.5f, 0, 1);
    // The slider starts from the stage's present height, so opening the bench does not move it. A
    // change moves the whole stage with everything on it.
    bench.AddNumber("height", static_cast<float>(stage.XY().y), 0, 40000, [&stage](float height) {
        stage.SetXY({0, height});
    });
    bench.Watch("currentRPM", propeller.currentRPM);
    bench.Watch("airDensity", [&air] { return fmt::format("{:.3f}", air.GetAirDensity()); });
}

void Rotor(Bench& bench) {
    auto& controller = bench.Add<TestController>();
    controller.screwPitchHandler = AddPartProp(AddStandProp(bench.stage), "MainRotor").Get<ScrewPitchHandler>();
    // Half of the 0 to 1 range, while the other two values keep the defaults of the controller.
    controller.currentRoll = 0.5f;
    bench.AddField("currentRPM", controller.currentRPM, 0, 1);
    bench.AddField("currentPitch", controller.currentPitch, 0, 1);
    bench.AddField("currentRoll", controller.currentRoll, 0, 1);
}

void WatchHealth(const Bench& bench, const Object& part) {
    bench.Watch(part.name, [health = Ref(part.Get<HealthSystem>())] {
        return fmt::format("{:.0f}%", health ? 100 * health->GetCurrentHealth01() : 0);
    });
}

void Fire(Bench& bench) {
    // The stand's scale of 2 also applies to the part, so the engine and its place on the stand
    // are doubled.
    const Object& engine = AddPartProp(AddStandProp(bench.stage, 2), "PistonEngine", {0, -0.7});
    AddFloorProp(bench.stage);
    auto& test = bench.Add<TestFireSystem>();
    test.fireSystem = engine.Get<FireSystem>();
    bench.AddField("active", test.active);
    WatchHealth(bench, engine);
}

void WeaponRay(Bench& bench) {
    AddFloorProp(bench.stage);
    Object& gun = AddPictureProp(bench.stage, "panel/arrow", {-4.3, 0.5}, 2, paint::red).GetObject();
    Transform& aim = gun.GetTransform();
    aim.SetAngle(-90);
    auto& ray = gun.Add<TestWeaponRay>();
    ray.damage = 25;
    ray.rayDistance = 9;
    // No layer is filtered out, so the ray can meet a part whatever layer it is on.
    ray.usableLayerMask = LayerMask::Everything();
    bench.AddField("damage", ray.damage, 0, 100);
    // The slider's 0 stands for the angle of -90 set above, which faces the row of parts. Thus 30
    // gives -60 and -30 gives -120.
    bench.AddNumber("aim", 0, -30, 30, [&aim](float degrees) { aim.SetAngle(degrees - 90); });
    bench.AddButton("Shot", [&ray] { ray.Shot(); });

    Rigidbody2D& stand = AddStandProp(bench.stage, 1.25f);
    // Places are in the stand's space, which is scaled by 1.25. The parts at -1.8, 0.2 and 2.2 end
    // up at -2.25, 0.25 and 2.75 on the stage, and their height of 0.4 becomes 0.5, level with the
    // gun. A ray of length 9 from -4.3 reaches 4.7 and so can pass the last part.
    double x = -1.8;
    for (const char* name : {"Nose", "FuelTankLarge", "PistonEngine"}) {
        WatchHealth(bench, AddPartProp(stand, name, {x, 0.4}));
        x += 2;
    }
}

void Gauge(Bench& bench) {
    constexpr float scale = 3.5f;
    auto& gauge = bench.Add<OldTestRoundIndicator>();
    AddPictureProp(bench.stage, "panel/gauge_dial", {}, scale);
    // The needle is added between the dial and the cap, so it is drawn over the one and under the
    // other.
    gauge.arrow = AddPictureProp(bench.stage, "panel/gauge_needle", {}, scale, theme::accent).GetTransform();
    AddPictureProp(bench.stage, "panel/gauge_cap", {}, scale);
    gauge.value = 0.75f;
    // The two ends span 270 degrees, so on an even scale the starting value of 0.75 lies at -135 +
    // 0.75 * 270 = 67.5.
    gauge.startingDegree = -135;
    gauge.maximumDegree = 135;
    bench.AddField("value", gauge.value, 0, 1);
    bench.AddField("right", gauge.right);
    bench.AddField("smoothMovement", gauge.smoothMovement);
}

void SharedCell(Bench& bench) {
    auto& reader = bench.Add<TestConnectNode1>();
    auto& writer = bench.Add<TestConnectNode2>();
    auto& connector = bench.Add<TestConnectNodeConnetctor>();
    connector.connectNode1 = reader;
    connector.connectNode2 = writer;
    bench.AddNumber("SetNewValue", 0, 0, 10, [&writer](float value) { writer.SetNewValue(value); });
    // The slider writes to one node and the watch reads the other, so a change seen here has come
    // through the connection.
    bench.Watch("connectNode1.value", reader.value);
    // The second node sits on an object of the scene and not on the stage. It is made before
    // TestNodeOne is added, since the right side is evaluated first.
    bench.Add<TestNodeOne>().testNodeTwo = bench.GetScene().AddObject("Node two: ").Add<TestNodeTwo>();
}

}  // namespace

// The titles and type lists are plain text that the compiler does not check against the functions,
// so a change to a bench has to be repeated here by hand.
std::vector<BenchPlan> VehicleBenches() {
    return {
        {"Flight", "EngineForceSystem AirplaneAutopilotJoystick DebugSpeedTest", Flight},
        {"Propeller", "AirplanePropellerSystem", Propeller},
        {"Rotor", "TestController", Rotor},
        {"Fire", "TestFireSystem", Fire},
        {"WeaponRay", "TestWeaponRay", WeaponRay},
        {"Gauge", "OldTestRoundIndicator", Gauge},
        {"SharedCell", "TestConnectNode1 TestConnectNode2 TestConnectNodeConnetctor TestNodeOne TestNodeTwo",
         SharedCell},
    };
}

}  // namespace vorlis
