/*
 * Assembles the earlier editor: two part windows, a node page, the tools' modes and the file
 * dialog, joined by an assembler that holds them all. Tabs choose what is shown, and the node page
 * is brought up to date each time its tab opens. One lock toggle is shared by both part windows
 * and the assembler, so these must exist before it is handed round. The sample build is spawned by
 * the frame's start step, not while the scene is being built.
 */
#include <algorithm>

#include "content/catalogue/old_catalogue.h"
#include "content/scenes/old_file_dialog.h"
#include "content/scenes/old_node_window.h"
#include "content/scenes/old_part_window.h"
#include "content/scenes/old_scene_frame.h"
#include "content/scenes/old_scenes.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "legacy/input/old_mode_toggles.h"
#include "legacy/nodes/old_spawn_and_build_nodes.h"
#include "legacy/tools/old_editor_camera_controller.h"
#include "legacy/tools/old_mesh_edit_controller.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

/// The least that the view shows on each side of its middle at the start.
const Vector2 startView{5.7f, 3.2f};
constexpr float tabWidth = 104;

/// The selection area is sized in views' half heights, and begins above the middle, where the build usually is not.
constexpr float areaSize = 0.25f;
constexpr float areaBorder = 0.006f;
// These are factors of the view too. With a half height of 3.2, the area is 0.25 * 3.2 = 0.8 wide
// and its middle lies 0.58 * 3.2 = 1.856 above that of its root.
const Point3 areaPlace{0, 0.58, -1e6};

/// Scales its object with the view whenever it is shown.
class SizedToView : public Component {
private:
    // The size is read only here, so zooming while the area is shown leaves it as it is until it
    // is next enabled. Depth keeps the scale 1, or the large z of the frame would be multiplied as
    // well.
    void OnEnable() override {
        const float size = Camera::Main(GetScene())->orthographicSize;
        GetTransform().SetLocalScale({size, size, 1});
    }
};

void SelectionArea(Object& root) {
    root.Add<SizedToView>();
    Object& frame = root.AddChild("Frame");
    frame.tag = OldSelectAreaToggle::areaTag;
    frame.GetTransform().SetLocalPosition(areaPlace);
    frame.Add<BoxCollider>(Vector2(areaSize)).isTrigger = true;
    // The controller sits beside the collider on the frame but is given the root to move, so the
    // frame keeps its offset from the root.
    frame.Add<OldMoveItemController>().bodyMoveObj = &root;

    frame.Add<Canvas>(sorting_layers::overlay);
    RectOf(frame).SetSize(Vector2(areaSize));
    auto& image = frame.Add<Image>();
    image.color = theme::accent.WithAlpha(0.2f);
    image.borderColor = theme::accent;
    image.borderWidth = areaBorder;
    image.blocksPointer = false;
}

template <class Mode, class Update>
Mode& AddMode(Object& editor, const Ui& bar, const char* key, Update update) {
    // The mode gets its latch before the handler is connected. `update` receives no argument, so
    // the new state reaches it through the mode and not through the signal.
    auto& mode = editor.Add<Mode>();
    mode.toggle = bar.AddLatch(key);
    mode.toggle->changed.Connect([&mode, update](bool) { (mode.*update)(); });
    return mode;
}

/// A line that is shown while a mode is on.
void AddHint(const Ui& parent, const char* key, Toggle& mode) {
    Text& hint = parent.AddNote(key).Hidden();
    hint.color = theme::text;
    hint.blocksPointer = false;
    mode.changed.Connect(hint.GetObject(), &Object::SetActive);
}

/// The modes of both part windows. Gives the lock.
OldSelectLockToggle& AddModes(Object& editor, Toggle& nodesTab) {
    const Ui corner = AddOldStage(Ui::OnScreen(editor.GetScene(), "Modes")).AddColumn("Corner").Pin(Spot::TopLeft, {});
    const Ui bar = corner.Align(0).AddBar("Mode bar").Hug();
    AddMode<OldSnapToGridToggle>(editor, bar, "Tool_Grid", &OldSnapToGridToggle::UpdateSnapToGridBool);

    auto& area = AddMode<OldSelectAreaToggle>(editor, bar, "Old_Area", &OldSelectAreaToggle::UpdateStatus);
    area.selectAreaprefb = SelectionArea;
    AddHint(corner, "Old_AreaHint", *area.toggle);
    // The area is switched off both when the node page opens and when it closes, so it does not
    // come back by itself with the corner.
    nodesTab.changed.Connect([corner, &area](bool shown) {
        corner.GetObject().SetActive(!shown);
        area.toggle->SetOn(false);
    });

    auto& points =
        AddMode<OldPolygonPointMoveToggle>(editor, bar, "Old_Points", &OldPolygonPointMoveToggle::UpdateStatus);
    AddHint(corner, "Old_PointsHint", *points.toggle);
    // This runs when the mode goes on as well as when it goes off, and covers the polygons of both
    // windows because it searches from the scene's root.
    points.toggle->changed.Connect([&root = editor.GetScene().Root()](bool) {
        for (auto* polygon : root.GetAllInChildren<OldMeshEditController>()) polygon->FalseActiveArrows();
    });
    return AddMode<OldSelectLockToggle>(editor, bar, "Old_Lock", &OldSelectLockToggle::UpdateStatus);
}

Toggle& AddTab(const Ui& tabs, const char* key, const OldPartWindow& window) {
    Toggle& tab = tabs.AddTab(key).Width(tabWidth);
    // The window is captured by copy, since the reference need not outlast this call.
    tab.changed.Connect([window](bool shown) { window.Show(shown); });
    return tab;
}

}  // namespace

void BuildEditorOldScene(Scene& scene) {
    const OldSceneFrame frame = AddOldSceneFrame(scene);
    // Taking the larger value keeps both extents in view. At an aspect of 2 the width needs 2.85,
    // so 3.2 wins; at 4:3 it needs 5.7 / 1.333 = 4.275, which wins and shows more height.
    frame.basics.camera.orthographicSize = std::max(startView.y, startView.x / GetScreen().Aspect());
    frame.right.AddButton("Tool_Recentre", [&view = frame.view] { view.SetZeroPositionCamera(); });
    AddMetreGrid(scene);

    Object& editor = scene.AddObject("Editor");
    const OldResourceLoader& catalogue = AddOldCatalogue(editor);
    const OldPartWindow body = AddOldPartWindow(scene, OldTypeDetailAbsolute::WorldDetail, catalogue);
    const OldPartWindow panel = AddOldPartWindow(scene, OldTypeDetailAbsolute::UIDetail, catalogue);
    Object& nodePage = scene.AddObject("Node window");
    OldSpawnAndBuildNodes& nodes = AddOldNodeWindow(editor, nodePage);
    nodes.perentAllDetails = body.parentDetailPos;
    nodes.perentAllUiDetails = panel.parentDetailPos;

    // Part windows are built hidden. This tab is turned on after `AddTab` has connected its
    // handler, so that the change shows the body window.
    AddTab(frame.middle, "Designer_Body", body).SetOn(true);
    AddTab(frame.middle, "Designer_Panel", panel);
    Toggle& nodesTab = frame.middle.AddTab("Designer_Nodes", &nodePage).Width(tabWidth);
    nodesTab.changed.Connect([&nodes](bool shown) {
        if (shown) nodes.UpdateNodes();
    });

    auto& assembler = editor.Add<OldAssemblerAndDisassemblerBuidAirplane>();
    assembler.world = body;
    assembler.ui = panel;
    assembler.selectLockToggle = &AddModes(editor, nodesTab);
    body.selectionItemMovementSystem->selectLockToggle = assembler.selectLockToggle;
    panel.selectionItemMovementSystem->selectLockToggle = assembler.selectLockToggle;
    // Only the body window is given a description system, so there is none to take from the panel
    // window.
    assembler.detailDescriptionSystemWorld = body.selectionItemMovementSystem->detailDescriptionSystem;
    assembler.spawnAndBuildNodes = &nodes;
    assembler.nodeConnectorSystem = nodes.nodeConnectorSystem;

    frame.right.AddButton("Old_Files", AddOldFileDialog(assembler), Emphasis::Accent);
    frame.AtStart([&assembler] { assembler.SpawnBuildAtOnce(OldSampleBuild()); });
}

}  // namespace vorlis
