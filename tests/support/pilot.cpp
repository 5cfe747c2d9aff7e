/*
 * Plays the game through its interface: menu buttons by name, then pointer actions on the panel's
 * controls, wherever the camera shows them at that moment. `Play` notes the number of parts and
 * the settled position, which `Damage` and `Travelled` later measure against. There is one
 * pointer, so a stick taken with `HoldStick` has to be released before another control is used.
 */
#include "support/pilot.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "app/scene_list.h"
#include "core/widgets/joystick.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "nodes/graph/node.h"
#include "parts/damage/health_system.h"
#include "world/spawn/game_select_build_controller.h"

namespace vorlis {
namespace {

constexpr double settlingTime = 1.5;
constexpr double crankingTime = 1.5;

}  // namespace

Pilot::Pilot(std::string_view vehicle, std::string_view map, DriverOptions options) : Driver(GameScenes(), options) {
    RunFrames();
    Play(vehicle, map);
}

void Pilot::Play(std::string_view vehicle, std::string_view map) {
    for (const std::string_view button : {std::string_view("Play"), vehicle, map, std::string_view("Start")})
        Click(button);
    // The controller is searched for on each poll and may be null, since the menu scene is still
    // showing at first and the vehicle arrives later than the world.
    const auto spawned = [this] {
        auto* builds = GetScene().Root().GetInChildren<GameSelectBuildController>();
        return builds && builds->GetSelectBuild();
    };
    if (!RunUntil(spawned, 5)) throw std::runtime_error("The menu did not lead to a vehicle in the world");
    // Parts are counted before the vehicle settles, so one that breaks off on landing counts as
    // lost. The start is taken afterwards, so the drop to the ground does not count as travel.
    partCount = Vehicle().bodyObject.GetAllInChildren<HealthSystem>().size();
    RunSeconds(settlingTime);
    start = Vehicle().bodyObject.GetTransform().XY();
}

// The two switches are only clicked, not checked, so a second call clicks them again. The starter
// is held down for the whole cranking time.
void Pilot::StartEngine() {
    Toggle("Pump");
    Toggle("Ignition");
    Press(OnScreen(Control("Start").GetTransform().XY()));
    RunSeconds(crankingTime);
    Release();
}

void Pilot::Toggle(std::string_view toggleSwitch) {
    ClickAt(OnScreen(Control(toggleSwitch).GetTransform().XY()));
}

// The drag has to begin at the handle, so the slider's present value gives its first point.
void Pilot::SetThrottle(float value) {
    const Slider& slider = *Control("Throttle").GetInChildren<Slider>();
    Drag(OnScreen(slider.WorldPointOf(slider.Value())), OnScreen(slider.WorldPointOf(value)), 0.1);
}

// A deflection of 1 reaches the edge of the stick's background: with a background 2 units wide,
// 0.5 lands half a unit from the centre. Going through the stick's pose keeps the axes right when
// the vehicle is tilted.
void Pilot::HoldStick(Vector2 deflection) {
    const Object& stick = Control("Stick");
    const Vector2 reach = stick.GetInChildren<Joystick>()->background->Size() / 2.0f;
    Press(OnScreen(stick.GetTransform().WorldPose().ToWorld(deflection * reach)));
}

void Pilot::MoveStick(Vector2 deflection) {
    HoldStick(deflection);
    Release();
}

const GameAirplaneBuild& Pilot::Vehicle() const {
    return *Get<GameSelectBuildController>().GetSelectBuild();
}

// Controls are matched by the name in their node's data, not by the object's name, and the first
// match is returned.
Object& Pilot::Control(std::string_view name) const {
    for (const Node* node : Vehicle().uiObject.GetAllInChildren<Node>()) {
        if (node->GetNodeData()->nodeName == name) return node->GetObject();
    }
    throw std::logic_error(fmt::format("The panel has no '{}'", name));
}

Vector2 Pilot::Travelled() const {
    return Vehicle().bodyObject.GetTransform().XY() - start;
}

Vector2 Pilot::Velocity() const {
    return Vehicle().rb2.velocity;
}

float Pilot::Speed() const {
    return Vehicle().rb2.Speed();
}

// An angle of 350 becomes -10, and 190 becomes -170.
float Pilot::Tilt() const {
    return std::remainder(Vehicle().bodyObject.GetTransform().Angle(), 360.0f);
}

// Lost parts are no longer under the body, so they can only be counted, not named: 20 at the start
// and 18 now adds "2 parts lost" after the names of the hurt ones.
std::vector<std::string> Pilot::Damage() const {
    const auto parts = Vehicle().bodyObject.GetAllInChildren<HealthSystem>();
    std::vector<std::string> damage;
    for (const HealthSystem* part : parts) {
        if (part->GetCurrentHealth01() < 1) damage.push_back(part->GetObject().name);
    }
    if (parts.size() < partCount) damage.push_back(fmt::format("{} parts lost", partCount - parts.size()));
    return damage;
}

Vector2 Pilot::OnScreen(Point2 worldPoint) const {
    return Get<Camera>().WorldToScreen(worldPoint);
}

}  // namespace vorlis
