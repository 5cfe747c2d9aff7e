#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/driver.h"

namespace vorlis {

struct GameAirplaneBuild;

/// Plays a shipped vehicle as a player with one mouse does: from the menu, and through its own control panel.
///
///     Pilot pilot("Trainer", "Airfield");
///     pilot.StartEngine();
///     pilot.SetThrottle(1);
///     pilot.MoveStick({0, 0.5f});
///
/// Controls go by the names of their nodes.
class Pilot : public Driver {
public:
    /// Starts the game, and comes back once the vehicle has settled on the ground.
    Pilot(std::string_view vehicle, std::string_view map, DriverOptions options = {});

    /// Picks both in the menu, which must be showing, and starts.
    void Play(std::string_view vehicle, std::string_view map);

    void StartEngine();
    void Toggle(std::string_view toggleSwitch);
    void SetThrottle(float value);
    /// Takes hold of the stick, deflects it by -1 to 1 on each axis, and holds it there until `Release`.
    void HoldStick(Vector2 deflection);
    void MoveStick(Vector2 deflection);

    const GameAirplaneBuild& Vehicle() const;
    Object& Control(std::string_view name) const;
    /// From where the vehicle settled.
    Vector2 Travelled() const;
    Vector2 Velocity() const;
    float Speed() const;
    /// Counter-clockwise from level, -180 to 180.
    float Tilt() const;
    /// The parts that are hurt, and a word on how many have come off.
    std::vector<std::string> Damage() const;

private:
    Vector2 OnScreen(Point2 worldPoint) const;

    Point2 start;
    std::size_t partCount = 0;
};

}  // namespace vorlis
