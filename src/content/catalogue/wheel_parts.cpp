#include "content/catalogue/families.h"
#include "content/templates/paint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "nodes/surfaces/car_whell_node.h"
#include "nodes/surfaces/chassis_nodes.h"

namespace vorlis {
namespace {

// The origin of each of these parts is its axle, so the joint is in the right place however the part is turned or
// sized. What holds the wheel has its collider well above the tyre: only a wrecking blow reaches it.

struct Tyre {
    float radius = 0;
    float mass = 0;
    float friction = 0;
};

constexpr Tyre aircraftTyre{.radius = 0.3f, .mass = 40, .friction = 1};
constexpr Tyre roadTyre{.radius = 0.45f, .mass = 40, .friction = 1.6f};

/// A spring's figures go by the wheel's own mass; under a whole vehicle it takes this much damping to settle.
constexpr float loadedDamping = 3;

template <class NodeType>
NodeType& AddWheel(PartBuilder& part, Object& wheel, const Tyre& tyre) {
    part.Stat("Diameter", 2 * tyre.radius, "m");
    auto& node = part.Add<NodeType>();
    node.dampingRatio = loadedDamping;
    if (!part.InWorld()) {
        part.Circle(tyre.radius);
        return node;
    }
    wheel.Add<CircleCollider>(tyre.radius).friction = tyre.friction;
    node.whellRb2 = &wheel.Add<Rigidbody2D>();
    node.whellRb2->mass = tyre.mass;
    return node;
}

void GearFixed(PartBuilder& part) {
    Object& wheel = part.Piece("wheels/wheel").GetObject();
    part.Piece("wheels/gear_strut", {0, 0.7f});
    part.Icon("icons/gear_fixed").Box({0.16f, 0.45f}, {0, 0.5f}).Mass(20, {0, 0.3f}).Health(150);
    AddWheel<SimpleChassisNode>(part, wheel, aircraftTyre);
}

void GearRetractable(PartBuilder& part) {
    constexpr Vector2 hinge{0, 1};
    part.Piece("wheels/gear_bay", hinge);
    Transform& door = part.Tinted("wheels/gear_door", paint::cream, hinge + Vector2(-0.6f, -0.13f)).GetTransform();
    Object& leg = part.Pivot("Leg", hinge);
    Object& wheel = part.Piece("wheels/wheel", -hinge, &leg).GetObject();
    part.Piece("wheels/gear_leg", {}, &leg);
    part.Icon("icons/gear_retractable")
        .Box({1.5f, 0.3f}, hinge + Vector2(-0.55f, 0))
        .Mass(60, {-0.3f, 0.8f})
        .Health(250);

    auto& node = AddWheel<SimpleAnimChassisNode>(part, wheel, aircraftTyre);
    node.frequency = 25;
    if (!part.InWorld()) {
        part.Box({0.16f, 1}, hinge / 2.0f);
        return;
    }
    auto& animator = part.Add<Animator>();
    animator.flag = SimpleAnimChassisNode::landingFlag;
    animator.length = 2;
    animator.progress = 1;
    animator.tracks = {
        TurnTrack(leg.GetTransform(), {{0.15f, -90}, {0.95f, 0}}),
        [&door, open = Curve{{0, 0}, {0.2f, 1}}](float progress) {
            door.SetLocalScale({1, open.Evaluate(progress), 1});
        },
    };
    animator.finished.Connect(node, &SimpleAnimChassisNode::OnAnimationComplete);
    node.animator = &animator;
}

void DrivenWheel(PartBuilder& part) {
    part.Piece("wheels/car_suspension");
    Object& wheel = part.Piece("wheels/car_wheel").GetObject();
    part.Icon("icons/car_wheel").Box({0.2f, 0.35f}, {0, 0.52f}).Mass(30).Health(200);
    auto& node = AddWheel<CarWhellNode>(part, wheel, roadTyre);
    node.frequency = 8;
    node.dampingRatio = 2;
}

}  // namespace

void AddWheelParts(CatalogueBuilder& catalogue) {
    catalogue.Body("GearFixed", TypeDetail::Chassi, GearFixed);
    catalogue.Body("GearRetractable", TypeDetail::Chassi, GearRetractable);
    catalogue.Body("DrivenWheel", TypeDetail::Chassi, DrivenWheel);
}

}  // namespace vorlis
