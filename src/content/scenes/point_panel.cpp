/*
 * Builds the panel that edits the points of a part's shape. A mode switch drives the mesh editor
 * through a toggle adapter, and the marker controller is then wired to that same editor, adapter
 * and undo history, so the editor has to be built first. Two latches show the add and delete
 * markers, and the button under each acts at the marker. Visibility follows live conditions: the
 * selected part's type, the mode and the latches.
 */
#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"
#include "core/widgets/toggle_adapters.h"
#include "designers/tools/add_point_controller.h"
#include "designers/tools/mesh_edit_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/pictures.h"

namespace vorlis {
namespace {

/// World units at a camera size of 5. A handle is wider to the pointer than to the eye.
constexpr float handleSize = 0.34f;
constexpr float markerSize = 0.32f;
constexpr int overHandles = 1;
constexpr float crosshairSize = 32;

// Used as a template, so it is run on an object to turn it into a handle. The collider lets the
// pointer find it, and the layer of its own keeps handles apart from other colliders.
void PointHandle(Object& object) {
    OverlayMarker("designer/point", handleSize)(object);
    object.SetLayer(layers::handles);
    object.Add<CircleCollider>();
}

MeshEditController& AddMeshEditor(const PanelKit& kit, Toggle& modeSwitch) {
    auto& editor = kit.AddController<MeshEditController>();
    editor.moveDetailController = kit.controllers.moveDetailController;
    editor.backUpController = kit.controllers.backUpController;
    editor.uiToggleGrid = &kit.grid;
    auto& mode = modeSwitch.GetObject().Add<UiToggle>();
    editor.uiToggleEditMeshMode = &mode;
    editor.templateObjMovePoint = PointHandle;
    // The adapter is brought up to date before the editor is told, or the editor would act on the
    // mode from before the click. Capturing these references by reference is sound after the
    // function returns, because they name components and not locals.
    modeSwitch.changed.Connect([&editor, &mode](bool) {
        mode.ChangeStatus(mode.GetToggle());  // its own subscription comes after this one
        editor.UpdateStatusForEdit();
    });
    return editor;
}

AddPointController& AddMarkers(const PanelKit& kit, MeshEditController& editor) {
    auto& markers = kit.AddController<AddPointController>();
    markers.meshEditController = &editor;
    markers.uiToggleEditMeshMode = editor.uiToggleEditMeshMode;
    markers.backUpController = editor.backUpController;
    markers.pointObjTemplate = OverlayMarker("designer/point_add", markerSize, overHandles);
    markers.deletePointObjTemplate = OverlayMarker("designer/point_delete", markerSize, overHandles);
    markers.parentForSpawn = &kit.root;
    return markers;
}

/// A latch that shows a marker, over the button that acts where the marker stands.
Toggle& AddMarkerControls(const Ui& row, const Caption& marker, const Caption& verb, Ui::Action act) {
    const Ui column = row.AddColumn().Grow();
    Toggle& latch = column.AddLatch(marker);
    Button& button = column.AddButton(verb, std::move(act));
    // The latch signals changes only, so the button's first state has to be set by hand to match a
    // latch that is off.
    button.SetInteractable(false);
    latch.changed.Connect(button, &Button::SetInteractable);
    return latch;
}

void AddMarkerTools(const PanelKit& kit, const Ui& tools, AddPointController& markers) {
    const Ui row = tools.AddRow();
    Toggle& adding = AddMarkerControls(row, "Points_AddMarker", "Points_Add", [&] { markers.CreateNewPoint(); });
    adding.changed.Connect([&](bool on) { on ? markers.ShowVirtualAddPoint() : markers.HideVirtualAddPoint(); });
    Toggle& deleting = AddMarkerControls(row, "Points_DeleteMarker", "Points_Delete", [&] { markers.DeletePoint(); });
    deleting.changed.Connect(
        [&](bool on) { on ? markers.ShowVirtualDeletePoint() : markers.HideVirtualDeletePoint(); });

    // Both latches sit in one row, so asking one whether it is running serves for both. The check
    // matters because a latch can still be on while its panel is out of sight.
    const auto aiming = [&] { return adding.IsRunning() && (adding.IsOn() || deleting.IsOn()); };
    const Placed<Image> crosshair = kit.screen.AddPicture("Crosshair").Size(crosshairSize, crosshairSize);
    crosshair.Pin(Spot::Centre)->sprite = LoadSprite("designer/crosshair");
    crosshair.GetObject().SetSiblingIndex(0);
    kit.ShowWhile(crosshair.GetObject(), aiming);
    kit.ShowWhile(tools.AddNote("Points_MarkerHelp").GetObject(), aiming);
}

}  // namespace

void AddPointPanel(const PanelKit& kit) {
    const Ui panel = kit.AddSwitchedPanel("Points");
    Toggle& mode = panel.AddSwitch("Points_Edit");
    auto* editor = kit.controllers.meshEditController = &AddMeshEditor(kit, mode);
    auto* markers = kit.controllers.addPointController = &AddMarkers(kit, *editor);

    // The mode holds all parts in place, so its switch stays in sight for as long as it is on.
    const auto hasShape = [selection = kit.Selection()] { return selection->FirstSelectedAs<IChangeMesh>(); };
    // With the mode off, deselecting the part hides the panel. With the mode on, the panel stays
    // even when nothing is selected, so the user can still leave the mode.
    kit.ShowWhile(panel.GetObject(), [&mode, hasShape] { return mode.IsOn() || hasShape(); });

    const Ui body = panel.AddColumn("Body").Padding({.bottom = theme::gap}).Hidden();
    mode.changed.Connect(body.GetObject(), &Object::SetActive);
    body.AddNote("Points_Help");
    const Ui tools = body.AddColumn("Markers");
    // A part can have a shape to edit without taking new points. It then gets the switch and the
    // help, but not the marker tools.
    kit.ShowFor<ICanAddPointInCollider>(tools.GetObject());
    AddMarkerTools(kit, tools, *markers);
}

}  // namespace vorlis
