/*
 * Builds a propeller, two main rotors and a tail rotor. The first three share AddScrew, which
 * fills in the node's figures, sound and blur, and AddShatteringHealth, which arranges what
 * vanishes and what flies off at death. Order matters in those builders: visible pieces come
 * first, then the health, which lists the pieces present at that moment, and then the node.
 * AddMainRotor relies on this too, since its dust effect points to the health system.
 */
#include "content/catalogue/families.h"
#include "content/effects/effects.h"
#include "content/templates/paint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "nodes/rotors/airplane_propeller_node.h"
#include "nodes/rotors/heli_screw_smoke_particle_handler.h"
#include "nodes/rotors/screw_physics_node.h"
#include "nodes/rotors/screw_pitch_handler.h"
#include "nodes/rotors/simple_heli_screw_help_node.h"
#include "parts/damage/health_variants.h"

namespace vorlis {
namespace {

// Figures that differ from one screw to the next: metres, turns a minute, kilowatts, newtons and
// seconds.
struct ScrewFigures {
    float diameter = 0;
    float rpm = 0;
    float power = 0;
    float force = 0;
    float spinUpSeconds = 0;
};

constexpr float rotorRpm = 350;

// NodeType must have the fields set below. Power, thrust and diameter are recorded as stats, while
// speed and spin-up time go to the node alone. The diameter is not handed to the node, so a caller
// that needs it elsewhere, as the dust does, must pass it on.
template <class NodeType>
NodeType& AddScrew(PartBuilder& part, const ScrewFigures& figures, SpriteRenderer& blur, std::string_view sound) {
    auto& node = part.Add<NodeType>();
    node.screwTransform = &part.Root().GetTransform();
    node.maxRPM = figures.rpm;
    node.maxEnginePower = part.Stat("Power", figures.power, "kW");
    node.maxLiftForce = part.Stat("Thrust", figures.force, "N");
    node.timeToMaxRPM = figures.spinUpSeconds;
    part.Stat("Diameter", figures.diameter, "m");

    const PartSound speaker = part.Sound("Screw");
    node.audioSource = &speaker.source;
    node.proximityAudioCamera = &speaker.proximity;
    node.audioClipLoop = LoadClip(sound);
    node.blur = &blur;
    // The blur starts fully transparent, so a screw at rest shows only its blades. The node holds
    // a pointer to it from here on.
    blur.color.a = 0;
    return node;
}

/// What is left of a propeller or rotor when it dies.
struct Wreckage {
    // Both names are views, not copies, so the text must outlive the call. String literals do.
    std::string_view hub;
    std::string_view shard;
    Vector2 reach;  ///< from the hub to each of the two shards
};

/// Makes the part shatter when it dies: the pieces it has so far vanish, and its wreckage flies off. Such a part is
/// never dropped, so whatever stayed on it would hang in the air once the parts around it are gone.
void AddShatteringHealth(PartBuilder& part, float health, const Wreckage& wreckage) {
    auto& system = part.HealthAs<DropoutsPartsHealthSystem>(health);
    // Takes only the pieces that hang directly on the root now. A piece added after this call
    // would be missing from the list and stay behind at death. The loop also has to run before the
    // loose pieces below are made, so that they cannot end up in both lists.
    for (const auto& piece : part.Root().Children()) system.objToDeadFalse.push_back(piece.get());
    system.force = 30;
    // Outside the world no wreckage is made, and the lists of loose objects and bodies stay empty.
    if (!part.InWorld()) return;

    const auto addLoosePiece = [&](std::string_view name, Vector2 at) {
        SpriteRenderer& picture = part.FreePiece(name, at);
        Object& piece = picture.GetObject();
        // Inactive from the start, so the wreckage is not seen while the part is still whole.
        piece.SetActive(false);
        piece.SetLayer(layers::debris);
        // The collider takes both size and centre from the picture, so it fits even where the
        // picture is not centred on the piece.
        piece.Add<BoxCollider>(picture.Area().Size(), Vector2(picture.Area().Center()));
        auto& body = piece.Add<Rigidbody2D>();
        body.mass = 4;
        body.drag = 0.5f;
        body.angularDrag = 1;
        system.objToDeadTrue.push_back(&piece);
        system.rigidbodyForRndForce.push_back(&body);
    };
    addLoosePiece(wreckage.shard, wreckage.reach);
    // The second shard mirrors the first through the hub: a reach of {0, 0.6} puts one at 0.6 and
    // the other at -0.6.
    addLoosePiece(wreckage.shard, -wreckage.reach);
    addLoosePiece(wreckage.hub, {});
}

void Propeller(PartBuilder& part) {
    SpriteRenderer& blur = part.FreePiece("rotors/propeller_blur");
    Object& blades = part.Pivot("Blades");
    // Two pairs a quarter turn apart about the x axis make four blades. Seen from the side, the
    // second pair starts edge-on.
    for (const float turn : {0.0f, 90.0f}) {
        Transform& pair = part.Piece("rotors/propeller_blades", {}, &blades).GetTransform();
        pair.SetLocalRotation(Quaternion::Euler({turn, 0, 0}));
        // Depth belongs to the pivot, set below. A depth left on one pair would move it off the
        // axis, and it would wobble as the pivot turns.
        pair.SetLocalZ(0);
    }
    blades.GetTransform().SetLocalZ(-0.03);
    part.Tinted("rotors/propeller_spinner", paint::red);
    // The tall thin box covers the blades, and the small one, shifted by 0.09, covers the spinner.
    part.Icon("icons/propeller").Box({0.14f, 1.9f}).Box({0.48f, 0.34f}, {0.09f, 0}).Mass(35);
    AddShatteringHealth(part, 20,
                        {.hub = "rotors/propeller_stubs", .shard = "rotors/propeller_shard", .reach = {0, 0.6f}});

    auto& node = AddScrew<AirplanePropellerNode>(
        part, {.diameter = 1.9f, .rpm = 2400, .power = 180, .force = 14000, .spinUpSeconds = 2}, blur,
        "rotor/propeller_loop");
    node.propellerCenterTrans = &blades.GetTransform();
    node.propellerRotateSpeedMultiplier = 0.8f;
    // The factor climbs from 0.6 at -1 to 1 at 0 and then stays level, so -0.5 gives 0.8.
    node.airResistanceCurve = Curve::Linear({{-1, 0.6f}, {0, 1}, {1, 1}});
}

// Finishes either main rotor. Call it after the health has been set, since the dust keeps a
// pointer to that system. The handler and the node both get their top speed from the same figures,
// so the animation and the physics cannot drift apart.
void AddMainRotor(PartBuilder& part, const ScrewFigures& figures, SpriteRenderer& blur, ScrewPitchHandler& picture) {
    // This box spans heights from -0.7 to 0.1, around the mast. The blades get no box of their
    // own.
    part.Box({0.6f, 0.8f}, {0, -0.3f});
    picture.MaxRPM = figures.rpm;
    auto& node = AddScrew<ScrewPhysicsNode>(part, figures, blur, "rotor/rotor_loop");
    node.screwPitchHandler = &picture;
    if (!part.InWorld()) return;

    auto& dust = part.Add<HeliScrewSmokeParticleHandler>();
    dust.screwTrans = node.screwTransform;
    dust.healthSystem = &part.GetHealth();
    dust.layerMask = {layers::map};
    dust.particleSystemSmokeTemplate = DustEffect;
    dust.smokeWidth = figures.diameter;
    node.heliScrewSmokeParticleHandler = &dust;
}

void MainRotor(PartBuilder& part) {
    constexpr float bladeRoot = 0.05f;
    auto& picture = part.Add<ScrewPitchHandler3D>();
    SpriteRenderer& blur = part.FreePiece("rotors/rotor_blur");
    part.Piece("rotors/rotor_mast");
    // Plate and links share one pivot, so they tilt and move together.
    Object& plate = part.Pivot("Swash plate", {0, -0.34f});
    picture.skewHandLeftTrans = &part.Piece("rotors/rotor_link", {-0.17f, 0}, &plate).GetTransform();
    picture.skewHandRightTrans = &part.Piece("rotors/rotor_link", {0.17f, 0}, &plate).GetTransform();
    part.Piece("rotors/rotor_swash_plate", {}, &plate);

    Object& hub = part.Pivot("Blades");
    for (const float turn : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quaternion heading = Quaternion::Euler({0, turn, 0});
        Transform& blade = part.Piece("rotors/rotor_blade", {}, &hub).GetTransform();
        // The offset is turned with the blade, so each root sits 0.05 from the axis on its own
        // side: at 0 degrees x is -0.05, at 180 degrees it is 0.05. The negative x scale below
        // flips the picture to the same side as the offset.
        blade.SetLocalPosition(heading * Point3(-bladeRoot, 0, 0));
        blade.SetLocalRotation(heading);
        blade.SetLocalScale({-1, 1, 1});
        picture.propellerBlades.push_back(&blade);
    }
    part.Piece("rotors/rotor_hub");
    picture.screwMainTrans = &part.Root().GetTransform();
    // Just the blade pivot is given as the turning transform. Mast, hub and swash plate are not
    // under it.
    picture.rotateScrewTrans = &hub.GetTransform();
    picture.skewWheelTrans = &plate.GetTransform();
    picture.screwAnimMultyply = 3;
    picture.graphitizationDeformationRPM = 0.4f;
    picture.graphitizationDeformationMaxAngle = 3;
    picture.maxPlusPitchAngle = 4;

    part.Icon("icons/rotor").Mass(180);
    AddShatteringHealth(part, 80, {.hub = "rotors/rotor_mast", .shard = "rotors/rotor_shard", .reach = {2.4f, 0}});
    AddMainRotor(part, {.diameter = 9, .rpm = rotorRpm, .power = 500, .force = 36000, .spinUpSeconds = 8}, blur,
                 picture);
}

void LightRotor(PartBuilder& part) {
    constexpr float halfTurnsPerSecondPerRpm = 1.0f / 60;
    auto& picture = part.Add<ScrewPitchHandlerAnim>();
    SpriteRenderer& blur = part.FreePiece("rotors/rotor_light_blur");
    part.Piece("rotors/rotor_mast");

    Object& blades = part.Pivot("Blades");
    // Builds one side of the rotor. A side of -1 mirrors the picture for the left blade. The
    // animator sits on the hinge and turns the blade below it, and the hinge's transform is
    // returned for the handler.
    const auto addBlade = [&](float side) {
        Object& hinge = part.Pivot("Hinge", {}, &blades);
        Transform& blade = part.Piece("rotors/rotor_light_blade", {}, &hinge).GetTransform();
        blade.SetLocalScale({side, 1, 1});
        // Each picture stays on its own side: it grows to full length and shrinks again as a blade sweeps past.
        auto& animator = hinge.Add<Animator>();
        animator.tracks = {TurnTrack(blade, Curve::Linear({{0, -90}, {1, 90}}), {0, 1, 0})};
        // Halfway along the track the angle is 0, between -90 and 90, so the blade rests at full
        // length. With a speed of 0 the animator does not advance by itself; the handler receives
        // it in screwAnimator.
        animator.progress = 0.5f;
        animator.speed = 0;
        picture.screwAnimator.push_back(&animator);
        return &hinge.GetTransform();
    };
    picture.screwLeft = addBlade(-1);
    picture.screwRight = addBlade(1);
    part.Piece("rotors/rotor_light_hub");
    picture.screwAnimMultyply = halfTurnsPerSecondPerRpm;

    part.Icon("icons/rotor_light").Mass(90);
    AddShatteringHealth(part, 50, {.hub = "rotors/rotor_mast", .shard = "rotors/rotor_shard", .reach = {1.8f, 0}});
    AddMainRotor(part, {.diameter = 7, .rpm = rotorRpm, .power = 260, .force = 20000, .spinUpSeconds = 5}, blur,
                 picture);
}

// Uses neither AddScrew nor the shattering health: it has plain health and records no power or
// thrust. The collider's 0.65 is half the recorded diameter of 1.3.
void TailRotor(PartBuilder& part) {
    part.Picture("rotors/tail_rotor_mount").Icon("icons/tail_rotor").Circle(0.65f).Mass(15).Health(30);
    auto& node = part.Add<SimpleHeliScrewHelpNode>();
    node.blur = &part.FreePiece("rotors/tail_rotor_blur");
    node.blur->color.a = 0;
    node.helpScrewTrans = &part.Piece("rotors/tail_rotor_blades").GetTransform();
    node.maxRPM = rotorRpm;
    part.Stat("Diameter", 1.3f, "m");
}

}  // namespace

void AddRotorParts(CatalogueBuilder& catalogue) {
    catalogue.Body("Propeller", TypeDetail::Screw, Propeller);
    catalogue.Body("MainRotor", TypeDetail::Screw, MainRotor);
    catalogue.Body("LightRotor", TypeDetail::Screw, LightRotor);
    catalogue.Body("TailRotor", TypeDetail::Screw, TailRotor);
}

}  // namespace vorlis
