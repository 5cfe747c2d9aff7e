#pragma once

#include <string_view>

#include "support/pilot.h"

namespace vorlis {

/// The world as the benchmarks play it, at 1280x720. It begins with Trainer standing on Airfield.
class Flight : public Pilot {
public:
    explicit Flight(double framesPerSecond = 60);

    /// Goes back to the menu and plays these.
    void StartOver(std::string_view vehicle, std::string_view map);

    // These leave the vehicle in level flight under power, at about `cruisingHeight`.
    void FlyTrainer();
    void FlyLargeVehicle(std::string_view map = "Airfield", double startX = 0);

    /// Flies Trainer on at that height.
    void Cruise(int seconds);

    /// Throws if the vehicle has come down, or the game has logged an error.
    void ExpectFlight();
};

}  // namespace vorlis
