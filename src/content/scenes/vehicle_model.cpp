/*
 * Builds a show model of a saved vehicle: on the first frame the save is read, its body records
 * become child objects and, if the model is to look running, the engine nodes among those children
 * are switched on. The nodes are searched for in the children, so the parts must be added first.
 * After that, each frame only turns the propeller that the search found.
 */
#include "content/scenes/vehicle_model.h"

#include "core/catalogue/resource_loader.h"
#include "core/records/json_data_serializer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/platform/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "nodes/engines/reactive_engine_node.h"
#include "nodes/rotors/airplane_propeller_node.h"
#include "nodes/rotors/screw_physics_node.h"
#include "nodes/rotors/screw_pitch_handler.h"
#include "nodes/rotors/simple_heli_screw_help_node.h"
#include "parts/base/detail.h"
#include "world/records/aircraft_build_data.h"

namespace vorlis {

void VehicleModel::OnFirstFrame() {
    SaveDataFileHandlerService saves(*platform, ApplicationPath::aircraftsFolder);
    const auto save = saves.HasSave(saveName) ? saves.GetSaveData(saveName, TypeFolder::Base) : std::nullopt;
    if (!save) return;
    // A throw part of the way through leaves the children added so far in place, and StartEngines
    // can still run on them.
    try {
        AddParts(save->JsonContent);
    } catch (const std::exception& failure) {
        LogInfo("No model of " + saveName + ": " + failure.what());
    }
    if (running) StartEngines();
}

void VehicleModel::OnFrame() {
    constexpr float degreesPerSecond = 1900;
    // Scaling by the frame time keeps the speed the same at any frame rate: a frame of 0.02 s
    // turns it by 38 degrees.
    if (propeller) propeller->propellerCenterTrans->Rotate({degreesPerSecond * GetClock().FrameTime(), 0, 0});
}

void VehicleModel::AddParts(const std::string& json) {
    const auto build = JsonDataSerializer::DeserializeJson<AircraftBuildData>(json);
    for (const auto& record : build->DetailsBody) {
        const DetailInfo* entry = resourceLoader->GetDetailInfoWorld(record->NameDetail);
        // A name without a catalogue entry costs only that one part.
        if (!entry) continue;
        auto& detail = GetObject().AddChild(record->NameDetail, entry->detailTemplateEditor).Require<Detail>();
        detail.Init(record->NameDetail, record->OrderDetail);
        detail.SetDetail(*record, *resourceLoader);
    }
}

void VehicleModel::StartEngines() {
    Object& model = GetObject();
    propeller = model.GetInChildren<AirplanePropellerNode>();
    if (propeller) propeller->blur->color.a = 1;
    if (auto* tailRotor = model.GetInChildren<SimpleHeliScrewHelpNode>()) tailRotor->blur->color.a = 1;
    if (auto* jet = model.GetInChildren<ReactiveEngineNode>()) {
        jet->fireFlameSpriteRenderer->GetMaterial().SetFloat("_FlameCuttingEnd", 1);
    }
    // The rotor gets its top RPM and its roll once, here, since OnFrame turns only the propeller.
    if (auto* rotor = model.GetInChildren<ScrewPhysicsNode>()) {
        rotor->blur->color.a = 1;
        rotor->screwPitchHandler->SetBodyObject(model);
        rotor->screwPitchHandler->SetCurrentRPM(rotor->maxRPM);
        rotor->screwPitchHandler->SetCurrentRoll(0.5f);
        rotor->screwPitchHandler->UpdateStarus();
    }
}

}  // namespace vorlis
