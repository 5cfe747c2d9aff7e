#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "designers/scene/window_controllers.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "nodes/graph/port.h"
#include "support/world_rig.h"

namespace vorlis {

/// The real game, opened in a designer, with a player's gestures. Places are in the world, and parts are named as in
/// saves. All of it goes to the window that is shown.
///
///     DesignerRig designer;
///     const DetailItemInEditor plate = designer.DragIn("Plate", {1, 0});
///     designer.Tap(plate);
///     designer.Click("Tool_Delete");
class DesignerRig : public WorldRig {
public:
    explicit DesignerRig(DriverOptions options = {}, std::string_view scene = "Designer");

    /// Throws while the node window is shown.
    const WindowControllers& Window() const;
    SpawnDetailEditorController& Roster() const { return *Window().spawnDetailEditorController; }
    SelectDetailController& Selection() const { return *Window().selectDetailController; }
    std::vector<DetailItemInEditor> Parts() const { return Roster().GetAllDetails(); }
    /// The ids of the selected parts, ascending.
    std::vector<int> SelectedIds() const;

    Vector2 OnScreen(Point2 place) const;

    /// Drags a part out of the spawn list.
    DetailItemInEditor DragIn(std::string_view part, Point2 place);
    void Tap(const DetailItemInEditor& part);
    void TapAt(Point2 place) { ClickAt(OnScreen(place)); }
    void DragBetween(Point2 from, Point2 to) { Drag(OnScreen(from), OnScreen(to)); }
    /// A long press on the background, and a drag. The rectangle begins half a unit up and right of `from`.
    void SelectArea(Point2 from, Point2 to);
    void Hold(std::string_view button, double seconds);

    /// In the node window: presses two ports, named by their labels, zooming out until they are in view.
    void Wire(const DetailItemInEditor& from, std::string_view output, const DetailItemInEditor& to,
              std::string_view input);

    /// Saves through the dialog, and closes it.
    void SaveAs(std::string_view name);
    /// Picks a save in the dialog and presses the button of a way to load it.
    void Load(std::string_view name, std::string_view mode = "Saving_ReplaceAll");
    /// The record on disk; throws when there is none.
    static std::unique_ptr<AircraftBuildData> StoredBuild(std::string_view name);

private:
    void ZoomOutTo(Point2 place);
    void PressPort(const DetailItemInEditor& part, std::string_view label, TypePortNodeDirection direction);
};

}  // namespace vorlis
