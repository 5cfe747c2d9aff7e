#pragma once

#include <string>

#include "core/storage/application_path.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

class AirplanePropellerNode;
class ResourceLoader;

/// Shows the body of a saved vehicle as a model, from the first frame in which its object is active. What is missing or
/// damaged is simply not shown: the world and the designer say what is wrong with a save.
class VehicleModel : public Behaviour {
public:
    std::string saveName;
    bool running = false;  ///< propellers and rotors turn, and afterburners are lit

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void AddParts(const std::string& json);
    void StartEngines();

    Injected<ResourceLoader> resourceLoader{*this};
    Injected<TypePlatform> platform{*this};
    AirplanePropellerNode* propeller = nullptr;
};

}  // namespace vorlis
