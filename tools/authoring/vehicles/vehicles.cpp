/*
 * Turns a design function into a shipped save with two callbacks. The author callback runs the
 * design on a fresh plan and returns its JSON; the pose callback parks the saved vehicle on the
 * airfield and aims the view. Posing finds the vehicle by its save name, so that save has to exist
 * first.
 */
#include "vehicles.h"

#include "authoring/library/build_plan.h"
#include "authoring/maps.h"
#include "content/scenes/vehicle_model.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "parts/geometry/combined_collider.h"
#include "support/driver.h"
#include "support/map_stage.h"
#include "world/map/spawn_map_controller.h"

namespace vorlis {
namespace {

/// A stretch of the airfield's runway with nothing built beside it.
constexpr Point2 parkingSpot{165, 5};

void LoadAirfield(Driver& driver, MapStage& stage) {
    const ShippedSave airfield = Airfield();
    const SaveContents contents = airfield.author(driver);
    // LoadMap finds the airfield by name, so it has to be saved first.
    SaveDataFileHandlerService(TypePlatform::Editor, ApplicationPath::mapsFolder)
        .CreateSave(airfield.name, std::make_shared<Texture>("icon", Pixels(1, 1)), contents.textures, contents.json,
                    TypeFolder::Base, false);
    if (!stage.loader.LoadMap(airfield.name)) throw std::runtime_error("The airfield does not load");
}

void Park(Driver& driver, const std::string& name, float overhang) {
    /// Half the height of a 4:3 view that leaves a little room at both ends.
    constexpr float viewPerLength = 0.43f;
    MapStage stage(driver);
    LoadAirfield(driver, stage);
    Object& model =
        driver.GetScene().AddObject("Model", [&](Object& object) { object.Add<VehicleModel>().saveName = name; });
    // The model needs these frames to build its parts before it is measured.
    driver.RunFrames();

    CombinedCollider bounds;
    bounds.CalculateCombinedBounds(model);
    const Point2 middle = parkingSpot + Point2(0, bounds.GetSizeHeight() / 2);
    model.GetTransform().SetXY(middle - bounds.GetCenter());
    const float length = bounds.GetSizeWidth() + overhang;
    // A vehicle 10 long without overhang gets a half height of 4.3. At 4:3 the view is then about
    // 11.5 wide, which leaves some 0.7 at each end.
    stage.LookAt(middle + Point2(overhang / 2, length / 16), length * viewPerLength);
}

}  // namespace

ShippedSave Vehicle(std::string name, std::string description, void (*design)(BuildPlan&), float overhang) {
    const auto author = [description = std::move(description), design](Driver&) {
        BuildPlan plan;
        design(plan);
        return SaveContents{description, plan.Json(), {}};
    };
    const auto pose = [overhang](Driver& driver, const std::string& saveName) { Park(driver, saveName, overhang); };
    return {ShippedSave::Kind::Build, std::move(name), author, pose};
}

}  // namespace vorlis
