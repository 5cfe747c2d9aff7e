/*
 * Carries out a player's gestures in the designer as presses, moves and releases on the screen,
 * and reads back the parts, the selection and the saves they lead to. World places go through the
 * camera first, so a screen point holds only until the view next moves. A gesture that finds no
 * window, dragged part or port throws std::logic_error, which ends the test where the trouble
 * began.
 */
#include "support/designer_rig.h"

#include <algorithm>
#include <stdexcept>

#include "core/catalogue/resource_loader.h"
#include "core/input/fone_plane_button.h"
#include "core/localization/localization_manager.h"
#include "core/records/json_data_serializer.h"
#include "core/scenes/scene_installer.h"
#include "core/storage/save_data_file_handler_service.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "nodes/graph/node.h"

namespace vorlis {

DesignerRig::DesignerRig(DriverOptions options, std::string_view scene) : WorldRig(options) {
    // The menu puts the languages and the shipped saves in place.
    LoadScene("Menu");
    LoadScene(scene);
}

const WindowControllers& DesignerRig::Window() const {
    for (const auto& object : GetScene().Root().Children()) {
        const auto* window = object->Get<WindowControllers>();
        if (window && window->IsRunning()) return *window;
    }
    throw std::logic_error("No window with parts is shown");
}

std::vector<int> DesignerRig::SelectedIds() const {
    std::vector<int> ids;
    for (const DetailItemInEditor& item : Selection().GetOnlySelectedDetailItemInEditor())
        ids.push_back(item.spawnOrder);
    std::ranges::sort(ids);
    return ids;
}

Vector2 DesignerRig::OnScreen(Point2 place) const {
    return Get<Camera>().WorldToScreen(place);
}

DetailItemInEditor DesignerRig::DragIn(std::string_view part, Point2 place) {
    // The next part to be spawned takes this number, so it has to be read before the drag;
    // afterwards it finds the new part.
    const int id = Roster().GetCurrentSpawnOrder();
    const Vector2 row = PointOn("Entries/" + Localize("Part_" + std::string(part)));

    // Straight out of the list first: a drag along it would scroll it.
    Press(row);
    MoveTo({2.5f * row.x, row.y});
    MoveTo(OnScreen(place));
    RunFrames();
    Release();
    RunFrames();
    const DetailItemInEditor item = Roster().GetDetailByOrder(id);
    if (!item) throw std::logic_error("The drag brought no " + std::string(part));
    return item;
}

void DesignerRig::Tap(const DetailItemInEditor& part) {
    TapAt(part.transform->XY());
}

void DesignerRig::SelectArea(Point2 from, Point2 to) {
    constexpr double settling = 0.1;
    Press(OnScreen(from));
    // Outlasts the long press by 0.1 seconds; a move made sooner would count as a plain drag.
    RunSeconds(Get<FonePlaneButton>().timeLongPress + settling);
    MoveTo(OnScreen(to));
    RunSeconds(settling);
    Release();
    RunFrames();
}

void DesignerRig::Hold(std::string_view button, double seconds) {
    Press(PointOn(button));
    RunSeconds(seconds);
    Release();
    RunFrames();
}

void DesignerRig::Wire(const DetailItemInEditor& from, std::string_view output, const DetailItemInEditor& to,
                       std::string_view input) {
    PressPort(from, output, TypePortNodeDirection::Output);
    PressPort(to, input, TypePortNodeDirection::Input);
}

void DesignerRig::SaveAs(std::string_view name) {
    Click("Top bar/Designer_Save");
    Enter("Save dialog/Name", name);
    Click("Save dialog/Saving_Close");
}

void DesignerRig::Load(std::string_view name, std::string_view mode) {
    Click("Top bar/Designer_Load");
    Click("Load dialog/Columns/" + std::string(name));
    Click(mode);
}

std::unique_ptr<AircraftBuildData> DesignerRig::StoredBuild(std::string_view name) {
    SaveDataFileHandlerService saves(SceneInstaller::GetCurrentPlatform(), ApplicationPath::aircraftsFolder);
    // Looks among the Custom saves only; value() throws std::bad_optional_access when none has
    // that name.
    const SaveItemData save = saves.GetSaveData(name, TypeFolder::Custom).value();
    return JsonDataSerializer::DeserializeJson<AircraftBuildData>(save.JsonContent);
}

void DesignerRig::ZoomOutTo(Point2 place) {
    constexpr int mostNotches = 30;
    constexpr float barsShare = 0.15f;
    const Vector2 screen(GetScreen().size);
    const Rect clearOfBars{screen * barsShare, screen * (1 - barsShare)};
    // On a screen of 1000 by 800 the clear part runs from 150 to 850 across and from 120 to 680 in
    // height. Each notch moves the place on the screen, so it is converted anew. After 30 notches
    // the loop gives up without an error, and the caller taps wherever the place then is.
    for (int notch = 0; notch < mostNotches && !clearOfBars.Contains(OnScreen(place)); ++notch) {
        ScrollAt(screen / 2.0f, -1);
    }
}

void DesignerRig::PressPort(const DetailItemInEditor& part, std::string_view label, TypePortNodeDirection direction) {
    const std::vector<Port*>& ports = part.node->Ports(direction);
    const auto port = std::ranges::find(ports, label, &Port::header);
    if (port == ports.end()) throw std::logic_error("The node has no port " + std::string(label));
    const Point2 place = part.node->GetButtonByData((*port)->id, direction)->GetRect().WorldCentre();
    // Zooming changes the place's point on the screen and not the place itself, so the place can
    // be worked out beforehand.
    ZoomOutTo(place);
    TapAt(place);
}

}  // namespace vorlis
