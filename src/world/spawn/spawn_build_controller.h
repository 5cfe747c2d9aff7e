#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/storage/save_data_file_handler_service.h"
#include "engine/scene/behaviour.h"
#include "parts/base/init_detail_factory.h"
#include "parts/flight/detail_dependency_factory.h"
#include "parts/geometry/center_of_mass_calculator.h"
#include "world/panel/window_part_element.h"
#include "world/spawn/initializer_game_node_model.h"
#include "world/spawn/spawn_detail_from_build_model.h"

namespace vorlis {

class FlapPhysicsSystem;
class GameSelectBuildController;
struct AircraftBuildData;

/// Turns a saved build into a working vehicle. A save that cannot be read makes nothing; a part of it that cannot be
/// made is left out. Either way the console says so.
class SpawnBuildController : public Component, public IUseAirDensitySystem {
public:
    GameSelectBuildController* gameSelectBuildController = nullptr;
    float startCameraZoom = 10;  ///< the camera's orthographic size after a spawn
    ObjectTemplate waterSprayParticleSystemTemplate;

    void Init();

    /// Stands the vehicle on `spawnPos`, registers it as `localBuildName` and selects it.
    void SpawnBuild(const std::string& fileBuildName, const std::string& localBuildName, Point2 spawnPos);
    /// The body alone: unwired, unregistered and without its aerodynamics. It is empty if the save cannot be read.
    Object& SpawnOnlyBodyBuild(const std::string& fileBuildName, Point2 spawnPos);

    /// Moves the parts so that their mean position is their parent's origin, and returns where that mean was.
    static Vector2 SetBuildToCenter(std::span<Object* const> detailsObj);
    /// The best that any engine allows, and never less than 100.
    static float GetMaxAircraftSpeed(std::span<Component* const> skripts);
    static std::vector<FlapPhysicsSystem*> GetFlapPhysicsSystems(std::span<Component* const> skripts);

private:
    /// The build that is being put together.
    struct Assembly {
        const std::string& saveName;
        AircraftBuildData& record;
        Object& root;
        Object& body;
        std::vector<Object*> details;
        Vector2 centre;  ///< by which the body's parts were moved back
    };

    std::unique_ptr<AircraftBuildData> ReadBuild(const std::string& fileBuildName);
    Assembly BeginAssembly(const std::string& fileBuildName, AircraftBuildData& record);
    void OfferActions(Object& body, const std::string& localBuildName) const;
    void SpawnBodyParts(Assembly& build, Point2 spawnPos);
    void SpawnPanelParts(Assembly& build, Object& ui);
    void StartFlightSystems(const Assembly& build);
    void Weigh(const Assembly& build) const;
    void Assemble(Assembly build, const std::string& localBuildName, Point2 spawnPos);

    static void SetDetailDependence(Detail& detail, FlipVelocityTransformSystem& flipVelocityTransformSystem);
    static void MeasureIfUnknown(Assembly& build);
    static void Lift(const Assembly& build);

    Injected<Camera> mainCamera{*this};
    Injected<TypePlatform> platform{*this};
    Injected<ResourceLoader> resourceLoader{*this};
    Injected<IInputController> inputController{*this};

    std::optional<SaveDataFileHandlerService> saveDataFileHandlerService;
    std::optional<InitDetailFactory> initDetailFactory;
    std::optional<SpawnDetailFromBuildModel> spawnDetailFromBuildModel;
    InitializerGameNodeModel initializerGameNodeModel;
    CenterOfMassCalculator centerOfMassCalculator;
    ChangeTransparencySelectorModel changeTransparencySelectorModel;
    AssemblerWindowPartElementModel assemblerWindowPartElementModel;
    DetailDependencyFactory detailDependencyFactory;
};

}  // namespace vorlis
