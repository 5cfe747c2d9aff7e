/*
 * Reads a save into a record, hangs the parts it lists under a new root and body, and weighs and
 * lifts the result. SpawnBuild goes on to add a control panel, wiring and flight systems and to
 * register the vehicle, while SpawnOnlyBodyBuild shares just the steps for the body. An Assembly
 * carries the build from step to step, and the member models collect nodes, masses and marked
 * parts alongside it, so one build must be finished before the next begins. Init must run before
 * either, since it fills the optionals that they dereference.
 */
#include "world/spawn/spawn_build_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/catalogue/resource_loader.h"
#include "core/console/console_log.h"
#include "core/game_static_settings.h"
#include "core/input/input_controller.h"
#include "core/records/json_data_serializer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "parts/base/detail.h"
#include "parts/damage/build_full_destruction_bump_controller.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/angular_air_resistance_system.h"
#include "parts/flight/center_of_mass_system.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flap_physics_system.h"
#include "parts/flight/flip_velocity_transform_system.h"
#include "parts/flight/linear_air_resistance_system.h"
#include "parts/flight/water_simulation_system.h"
#include "parts/geometry/center_of_mass_marker.h"
#include "parts/geometry/combined_collider.h"
#include "world/panel/window_action.h"
#include "world/records/aircraft_build_data.h"
#include "world/spawn/game_select_build_controller.h"
#include "world/spawn/spawn_each.h"

namespace vorlis {
namespace {

constexpr std::string_view caller = "SpawnBuildController";
constexpr double panelDepth = -2500;
constexpr float leastTopSpeed = 100;
constexpr float minusGravityValue = 0.1f;
/// Of the collider at the centre of mass, which is all that is left to stand on when every part has come off.
constexpr Vector2 coreSize{0.5f, 0.5f};
/// A little under 2, so that the vehicle starts just clear of the ground.
constexpr float heightToLift = 1.9f;

void Report(std::string_view problem) {
    ConsoleLog::WriteLogError(problem, caller);
}

/// A body alone falls, floats, flips and balances; the body of a vehicle also flies and crashes.
enum class Systems { OfABody, OfAVehicle };

/// Gives the body the systems that do that, in the order in which they act within a frame.
void AddSystems(Object& body, Systems systems) {
    const bool vehicle = systems == Systems::OfAVehicle;
    // The rigid body comes first because the systems below are initialised with it.
    auto& rb2 = body.Add<Rigidbody2D>();
    body.Add<AirDensitySystem>().Init(body.GetTransform());
    if (vehicle) body.Add<DirectionDetectionSystem>().SetRigidbody2D(rb2);
    auto& flip = body.Add<FlipVelocityTransformSystem>();
    flip.Init(rb2, body.GetTransform());
    if (vehicle) {
        body.Add<LinearAirResistanceSystem>();
        body.Add<AngularAirResistanceSystem>();
    }
    body.Add<CenterOfMassSystem>().Init(rb2, body.GetTransform());
    if (vehicle) {
        // This takes the linear air resistance from the body, so that system must have been added
        // by now, as it is in the vehicle branch above.
        body.Add<BuildFullDestructionBumpController>().Init(rb2, flip, body.Require<LinearAirResistanceSystem>());
    }
    body.Add<WaterSimulationSystem>();
}

}  // namespace

void SpawnBuildController::Init() {
    // The order matters: the save service goes into the detail factory, and that factory into the
    // spawn model.
    saveDataFileHandlerService.emplace(*platform, ApplicationPath::aircraftsFolder);
    initDetailFactory.emplace(*saveDataFileHandlerService, *mainCamera);
    spawnDetailFromBuildModel.emplace(*resourceLoader, *mainCamera, *initDetailFactory);
    detailDependencyFactory.Init(*mainCamera, *inputController);
}

void SpawnBuildController::SpawnBuild(const std::string& fileBuildName, const std::string& localBuildName,
                                      Point2 spawnPos) {
    // The control panel is laid out at the zoom at which it has its own size.
    mainCamera->orthographicSize = GameStaticSettings::CameraDimensionAt1SizeOfCustomCanvas;
    // The record is held here until assembly ends, because the Assembly refers to it and the node
    // initializer looks up settings through pointers into it.
    if (const auto record = ReadBuild(fileBuildName)) {
        Assemble(BeginAssembly(fileBuildName, *record), localBuildName, spawnPos);
    }
    // Runs whether or not the save could be read. The zoom becomes the configured start value, not
    // the one the camera had before the call.
    mainCamera->orthographicSize = startCameraZoom;
}

Object& SpawnBuildController::SpawnOnlyBodyBuild(const std::string& fileBuildName, Point2 spawnPos) {
    const auto record = ReadBuild(fileBuildName);
    // The caller is promised a reference, so a failed read yields an object without a name or
    // parts.
    if (!record) return GetScene().AddObject("");
    Assembly build = BeginAssembly(fileBuildName, *record);
    // The systems go on before the parts, because SpawnBodyParts requires the flip system. Lifting
    // comes after it, since the height may only be measured there.
    AddSystems(build.body, Systems::OfABody);
    SpawnBodyParts(build, spawnPos);
    Weigh(build);
    Lift(build);
    return build.root;
}

void SpawnBuildController::Assemble(Assembly build, const std::string& localBuildName, Point2 spawnPos) {
    Object& ui = build.root.AddChild("Ui");
    ui.GetTransform().SetLocalZ(panelDepth);
    // The panel stays hidden until SelectBuild shows it.
    ui.SetActive(false);
    AddSystems(build.body, Systems::OfAVehicle);
    OfferActions(build.body, localBuildName);

    SpawnBodyParts(build, spawnPos);
    SpawnPanelParts(build, ui);
    // Links can run between body and panel, so both sets of parts must have been spawned before
    // the wiring.
    initializerGameNodeModel.SetNodeDependencies(build.record.Connections);
    // Needs the height and width, which SpawnBodyParts has filled in if the save lacked them, and
    // the details of both body and panel.
    StartFlightSystems(build);
    Weigh(build);
    build.body.Require<BuildFullDestructionBumpController>().InitDetails(build.details);

    // AddBuild starts the nodes, so the wiring and flight systems above have to be ready. The
    // lists of nodes, marked parts and window parts are taken from the models here, before another
    // spawn clears them.
    gameSelectBuildController->AddBuild({
        .name = localBuildName,
        .rb2 = build.body.Require<Rigidbody2D>(),
        .mainObject = build.root,
        .bodyObject = build.body,
        .uiObject = ui,
        .stretchOnCameraCustomCanvas = {ui.GetTransform(), *mainCamera},
        .nodeDependenciesBlock = NodeDependenciesBlock(initializerGameNodeModel.GetAllNodes()),
        .changeTransparency = changeTransparencySelectorModel.GetChangeTransparencies(),
        .windowPartElements = assemblerWindowPartElementModel.GetAllWindowPartElements(),
        .flipVelocityTransformSystem = build.body.Require<FlipVelocityTransformSystem>(),
    });
    // Selection looks the build up by name in the registry, so it can only follow AddBuild.
    gameSelectBuildController->SelectBuild(localBuildName);
    Lift(build);
}

// Gives null when the save is absent, cannot be loaded or does not parse, and callers must test
// for it. Parsing errors of the RecordError kind are reported here and go no further.
std::unique_ptr<AircraftBuildData> SpawnBuildController::ReadBuild(const std::string& fileBuildName) {
    if (!saveDataFileHandlerService->HasSave(fileBuildName)) {
        Report(fmt::format("Build [cyan:{}] doesn't exist", fileBuildName));
        return nullptr;
    }
    // The service reports a save that it cannot read.
    const std::optional<SaveItemData> save = saveDataFileHandlerService->GetSaveData(fileBuildName, TypeFolder::Custom);
    if (!save) return nullptr;
    try {
        return JsonDataSerializer::DeserializeJson<AircraftBuildData>(save->JsonContent);
    } catch (const RecordError& error) {
        Report(fmt::format("Build [cyan:{}] cannot be read: {}", fileBuildName, error.what()));
        return nullptr;
    }
}

SpawnBuildController::Assembly SpawnBuildController::BeginAssembly(const std::string& fileBuildName,
                                                                   AircraftBuildData& record) {
    // These four models are members that outlive a spawn. Without the reset, the nodes, masses and
    // marked parts of the last build would be counted into this one.
    initializerGameNodeModel.SetNewBuildData(record.NodesBody, record.NodesUi);
    centerOfMassCalculator.ClearItems();
    changeTransparencySelectorModel.ClearItems();
    assemblerWindowPartElementModel.ClearItems();
    Object& root = GetScene().AddObject("Build " + fileBuildName);
    return {.saveName = fileBuildName, .record = record, .root = root, .body = root.AddChild("Body")};
}

void SpawnBuildController::OfferActions(Object& body, const std::string& localBuildName) const {
    GameSelectBuildController* builds = gameSelectBuildController;
    // The actions run long after the spawn, so they copy the name instead of keeping the reference
    // to it. Each looks the build up again when it is chosen.
    body.Add<WindowAction>().SetActions({
        {"Text_Select", [builds, localBuildName] { builds->SelectBuild(localBuildName); }},
        {"Text_Destroy", [builds, localBuildName] { builds->DestroyBuild(localBuildName); }},
    });
}

void SpawnBuildController::SpawnBodyParts(Assembly& build, Point2 spawnPos) {
    build.body.GetTransform().SetXY(spawnPos);
    auto& flip = build.body.Require<FlipVelocityTransformSystem>();
    // Each part passes its node to the initializer and its weight to the calculator as it is made.
    // The details list then drives the measuring and centring below.
    SpawnEach(build.record.DetailsBody, build.saveName, caller, [&](const DetailData& record) {
        Detail& detail = spawnDetailFromBuildModel->SpawnDetailWorld(build.body, record, initializerGameNodeModel,
                                                                     centerOfMassCalculator);
        changeTransparencySelectorModel.TryGetTransparency(detail.GetObject());
        SetDetailDependence(detail, flip);
        build.details.push_back(&detail.GetObject());
    });
    // Panel parts are not in the list yet, so neither the measured size nor the centre takes them
    // into account.
    MeasureIfUnknown(build);
    build.centre = SetBuildToCenter(build.details);
}

void SpawnBuildController::SpawnPanelParts(Assembly& build, Object& ui) {
    SpawnEach(build.record.DetailsUi, build.saveName, caller, [&](const DetailData& record) {
        Object& part = spawnDetailFromBuildModel->SpawnDetailUi(ui, record, initializerGameNodeModel).GetObject();
        changeTransparencySelectorModel.TryGetTransparency(part);
        assemblerWindowPartElementModel.Add(part);
        // Panel parts join the same list as the body's, so that the later dependency and
        // destruction steps cover both.
        build.details.push_back(&part);
    });
}

void SpawnBuildController::StartFlightSystems(const Assembly& build) {
    Object& body = build.body;
    auto& rb2 = body.Require<Rigidbody2D>();
    auto& direction = body.Require<DirectionDetectionSystem>();
    auto& airDensity = body.Require<AirDensitySystem>();
    // The factory is given the aircraft's systems before it goes through the parts that may depend
    // on them.
    detailDependencyFactory.SetAircraftComponent(rb2, body, direction, airDensity,
                                                 body.Require<FlipVelocityTransformSystem>());
    detailDependencyFactory.InitDependency(build.details);

    auto& linear = body.Require<LinearAirResistanceSystem>();
    auto& angular = body.Require<AngularAirResistanceSystem>();
    // The systems were added bare in AddSystems and get their data only now, when the build's size
    // is known.
    linear.Init(rb2, body.GetTransform(), direction, airDensity, build.record.buildHeight, build.record.buildWidth);
    angular.Init(rb2, body.GetTransform(), build.record.buildHeight);
    // The top speed and the flaps are picked from the scripts that the factory holds once the
    // parts have been gone through.
    linear.SetMaxSpeed(GetMaxAircraftSpeed(detailDependencyFactory.GetAllSkripts()));
    linear.SetFlapPhysicsSystemes(GetFlapPhysicsSystems(detailDependencyFactory.GetAllSkripts()));
    body.Require<WaterSimulationSystem>().Init(body.GetTransform(), rb2, linear, angular, minusGravityValue,
                                               waterSprayParticleSystemTemplate, build.record.buildWidth);
}

void SpawnBuildController::Weigh(const Assembly& build) const {
    // The parts were weighed where they stood before they were centred.
    const Vector2 centreOfMass = centerOfMassCalculator.CalculateCenterOfMass() - build.centre;
    build.body.Add<BoxCollider>(coreSize, centreOfMass);
    build.body.Require<Rigidbody2D>().mass = centerOfMassCalculator.CalculateBuildMass();
    build.body.Require<CenterOfMassSystem>().SetCenterOfMassOffset(centreOfMass);
    build.body.Add<CenterOfMassMarker>();
}

void SpawnBuildController::SetDetailDependence(Detail& detail,
                                               FlipVelocityTransformSystem& flipVelocityTransformSystem) {
    // Only parts that implement the interface receive the flip system; for others the cast gives
    // null and nothing happens.
    if (auto* user = dynamic_cast<IUseFlipVelocityTransformSystem*>(&detail)) {
        user->SetFlipVelocitySystem(flipVelocityTransformSystem);
    }
}

void SpawnBuildController::MeasureIfUnknown(Assembly& build) {
    // One missing dimension is enough to measure both again, replacing even the one that was
    // stored.
    if (build.record.buildHeight != 0 && build.record.buildWidth != 0) return;
    CombinedCollider bounds(true);
    bounds.CalculateCombinedBounds(build.details);
    // Written to the record in memory, where the drag, water and lifting steps read it. The file
    // is not changed, so the report returns at each spawn until the build is saved again.
    build.record.buildHeight = bounds.GetSizeHeight();
    build.record.buildWidth = bounds.GetSizeWidth();
    Report(
        "There are no height and width parameters for the assembly in the save file! "
        "[green:Please resave the build in the editor to avoid anomalous behavior.]");
}

void SpawnBuildController::Lift(const Assembly& build) {
    Transform& body = build.body.GetTransform();
    // The body is centred on its origin, so it must rise by about half its height to stand on the
    // spawn point. A height of 3.8 lifts it by 2, where exact half would be 1.9.
    body.SetXY(body.XY() + Point2(0, build.record.buildHeight / heightToLift));
}

// The mean counts each part equally, whatever its mass, which is why Weigh still has an offset to
// work out. Parts at x 2, 4 and 9 have their mean at 5 and move to -3, -1 and 4, and 5 is
// returned.
Vector2 SpawnBuildController::SetBuildToCenter(std::span<Object* const> detailsObj) {
    std::vector<Transform*> movable;
    Point2 sum;
    for (const Object* part : detailsObj) {
        // A part that may not be centred keeps its place and has no say in the mean.
        if (!part->Require<Detail>().CanMoveToCenter()) continue;
        movable.push_back(&part->GetTransform());
        sum += Point2(movable.back()->LocalPosition());
    }
    // With nothing to move, this returns a zero shift and avoids dividing by a count of zero.
    if (movable.empty()) return {0, 0};
    const Point2 centre = sum / static_cast<double>(movable.size());
    for (Transform* part : movable) part->SetLocalXY(Point2(part->LocalPosition()) - centre);
    return centre;
}

float SpawnBuildController::GetMaxAircraftSpeed(std::span<Component* const> skripts) {
    // Starting from the floor covers a build with no engine. Engines of 80 and 250 give 250, while
    // a single one of 80 still gives 100.
    float speed = leastTopSpeed;
    for (const Component* script : skripts) {
        if (const auto* engine = dynamic_cast<const ISetMaxSpeedAirCraft*>(script)) {
            speed = std::max(speed, engine->GetMaxSpeedAirCraft());
        }
    }
    return speed;
}

std::vector<FlapPhysicsSystem*> SpawnBuildController::GetFlapPhysicsSystems(std::span<Component* const> skripts) {
    std::vector<FlapPhysicsSystem*> flaps;
    for (Component* script : skripts) {
        // Keeps the order of the scripts and hands out plain pointers, so the flaps still belong
        // to their objects.
        if (auto* flap = dynamic_cast<FlapPhysicsSystem*>(script)) flaps.push_back(flap);
    }
    return flaps;
}

}  // namespace vorlis
