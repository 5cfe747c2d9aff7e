/*
 * Brings a vehicle into steady flight for the benchmarks to measure. FlyTrainer takes off with the
 * controls, while FlyLargeVehicle sets its vehicle in the air already at speed. Both finish with
 * ExpectFlight, so a vehicle that fails to fly stops the benchmark instead of being measured.
 */
#include "flight.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "large_vehicle.h"
#include "measure.h"
#include "world/spawn/game_airplane_build.h"

namespace vorlis {

Flight::Flight(double framesPerSecond)
    : Pilot("Trainer", "Airfield", DriverOptions{.framesPerSecond = framesPerSecond}) {}

void Flight::StartOver(std::string_view vehicle, std::string_view map) {
    LoadScene("Menu");
    Play(vehicle, map);
}

void Flight::FlyTrainer() {
    StartEngine();
    SetThrottle(1);
    MoveStick({0, 0.3f});
    Expect(RunUntil([this] { return Travelled().y > 2; }, 20), "Trainer to take off");
    SetThrottle(0.7f);
    Cruise(5);
    ExpectFlight();
}

void Flight::FlyLargeVehicle(std::string_view map, double startX) {
    constexpr float flyingSpeed = 30;
    StartOver(SaveLargeVehicle(1), map);
    Draw();  // as a player sees it standing on the ground
    const Object& body = Vehicle().bodyObject;
    body.GetTransform().SetXY({startX, cruisingHeight});
    Get<Camera>().GetTransform().SetXY({startX, cruisingHeight});
    // Each rigid body under the vehicle gets the same velocity, since one left at rest would drag
    // on the others.
    for (Rigidbody2D* part : body.GetAllInChildren<Rigidbody2D>()) part->velocity = {flyingSpeed, 0};
    RunSeconds(1);
    ExpectFlight();
}

void Flight::Cruise(int seconds) {
    constexpr float stickPerMetre = 0.02f;
    constexpr float stickForLevel = 0.05f;
    for (; seconds > 0; --seconds) {
        const auto lack = static_cast<float>(cruisingHeight - Vehicle().bodyObject.GetTransform().XY().y);
        // The stick follows the missing height: 5 too low gives 0.05 + 5 * 0.02 = 0.15, and from
        // 12.5 too low it stays at 0.3.
        MoveStick({0, std::clamp(stickForLevel + lack * stickPerMetre, -0.3f, 0.3f)});
        RunSeconds(1);
    }
}

void Flight::ExpectFlight() {
    constexpr float leastFlyingSpeed = 20;
    for (const std::string& error : TakeErrors()) Expect(false, "no error, but: " + error);
    Expect(Speed() > leastFlyingSpeed && Vehicle().bodyObject.GetTransform().XY().y > cruisingHeight - 5,
           "the vehicle to be flying");
}

}  // namespace vorlis
