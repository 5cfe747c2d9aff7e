/*
 * Puts together the vehicle designer from the shared frame, two part windows and a node window,
 * then wires them to one saver. The windows come first, because the saver and the drivers keep
 * pointers to their controllers. Loading goes from a dialog through a `LoadMode` to the saver,
 * which redraws the nodes if their window is open. The tabs switch the window roots, and showing
 * the node window redraws its nodes too. `AddDrivers` comes last and gives the scene's initializer
 * and update the steps of each window.
 */
#include "content/scenes/designer_scene.h"

#include <algorithm>

#include "content/scenes/node_window.h"
#include "content/scenes/part_window.h"
#include "content/scenes/save_dialogs.h"
#include "designers/saving/save_load_build_controller.h"
#include "designers/scene/designer_scene.h"
#include "designers/scene/window_steps.h"
#include "designers/window/designer_window.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/platform/screen.h"
#include "nodes/panels/change_name_node_controller.h"

namespace vorlis {
namespace {

constexpr Color nodeGround = Color::Hex(0x1f2c3b);

/// On a screen of 16:9 or wider, at this size the whole of the standard screen lies between the spawn list and the
/// selection's panels.
constexpr float panelViewSize = 7;
/// How far below the middle of the screen the standard screen stands, in pixels of the theme.
constexpr float panelViewDrop = 34;

/// Shows the control-panel window's standard screen whole in the room that the spawn list and the selection's
/// panels leave, smaller on a screen narrower than 16:9.
void FrameStandardScreen(DesignerWindow& view) {
    // The width of a 16:9 screen in pixels of the theme, the yardstick for the room that is really
    // there.
    constexpr float usualRoom = theme::screenRoom.y * 16 / 9;
    const auto across = [](Vector2 stretch) { return stretch.y - stretch.x; };
    const float room = Ui::ScreenRoom().x;
    const Vector2 stretch = PartWindow::FreeStretch(room);
    // The view grows as the free stretch shrinks. With a stretch three quarters as wide as at
    // 16:9, the size is 7 / 0.75, about 9.3; on a wider screen `max` holds it at 7.
    view.viewSize = panelViewSize * std::max(1.0f, across(PartWindow::FreeStretch(usualRoom)) / across(stretch));
    // `viewSize` is half the height shown, so twice that is spread over the screen's height in
    // pixels.
    const float unitsPerPixel = 2 * view.viewSize / theme::screenRoom.y;
    // Moving the view one way shifts the picture the other way. In a room of 1200 with a free
    // stretch from 300 to 700, the view moves right by 600 - 500 = 100 pixels, so the origin shows
    // at 500, the middle of the stretch. In the same way the positive drop raises the view and
    // lowers the picture.
    view.centre = Point2(Vector2(room / 2 - (stretch.x + stretch.y) / 2, panelViewDrop) * unitsPerPixel);
}

/// The size that shows as much across as `size` does at 16:9.
float Widened(float size) {
    constexpr float usualAspect = 16.0f / 9;
    // At 4:3 the factor is 1.78 / 1.33, so a size of 6 becomes 8. At 16:9 and wider the factor is
    // 1.
    return size * std::max(1.0f, usualAspect / GetScreen().Aspect());
}

/// Lets a part's node be renamed where the part is selected.
void BindNodeName(const PartWindow& window, NodeUiBuilderController& panels) {
    auto& renamer = window.root.Add<ChangeNameNodeControllerUi>();
    renamer.nodeUiBuilderController = &panels;
    // The field is found by its name, so the selection panel must already hold a "Node name" when
    // this runs.
    BindRenameField(renamer, window.selectionPanel.Content().Find("Node name")->Require<InputField>());
    window.controllers.selectDetailController->changeNameNodeController = &renamer;
}

SaveLoadBuildController& AddSaving(const DesignerFrame& frame, const PartWindow& body, const PartWindow& panel,
                                   const NodeWindow& nodes) {
    using Saver = SaveLoadBuildController;
    // The saver serves all three windows, so it sits on the dialogs' screen, which is not among
    // the roots that the tabs switch.
    auto& saver = frame.dialogs.GetObject().Add<Saver>();
    saver.folder = ApplicationPath::aircraftsFolder;
    saver.bodyWindow = &body.controllers;
    saver.uiWindow = &panel.controllers;
    saver.nodeUiBuilderBodyController = &nodes.bodyPanels;
    saver.nodeUiBuilderUiController = &nodes.uiPanels;
    saver.connectNodeController = &nodes.wiring;

    // Wraps one of the saver's load methods for a dialog. A failed load returns false and leaves
    // the nodes undrawn. A successful one redraws them if the node window is open; if it is
    // closed, the handler in `AddNodeView` does so when it is next shown.
    const auto mode = [&](const char* key, bool (Saver::*load)()) {
        const auto action = [&saver, &nodeRoot = nodes.root, load] {
            if (!(saver.*load)()) return false;
            if (nodeRoot.IsActive()) saver.ShowNodes();
            return true;
        };
        return LoadMode{key, action};
    };
    AddSaveDialogs(
        frame, saver,
        {mode("Saving_ReplaceAll", &Saver::SubstituteFullBuild), mode("Saving_ReplaceBody", &Saver::SubstituteOnlyBody),
         mode("Saving_ReplacePanel", &Saver::SubstituteOnlyUi)},
        {mode("Saving_InsertAll", &Saver::InsertAllBuild), mode("Saving_InsertBody", &Saver::InsertOnlyBody),
         mode("Saving_InsertPanel", &Saver::InsertOnlyUi)});
    return saver;
}

void AddNodeView(const NodeWindow& nodes, const SaveLoadBuildController& saver) {
    auto& view = nodes.root.Add<DesignerWindow>();
    view.viewSize = Widened(NodeWindow::viewSize);
    view.ground = nodeGround;
    view.shown.Connect([&saver](bool shown) {
        if (shown) saver.ShowNodes();
    });
}

void AddDrivers(const DesignerFrame& frame, const PartWindow& body, const PartWindow& panel, const NodeWindow& nodes,
                SaveLoadBuildController& saver) {
    // Scene-wide drivers get an object of their own, while the steps of a window sit on that
    // window's root, beside what they work on.
    Object& object = saver.GetScene().AddObject("Designer");
    auto& initializer = object.Add<DesignerSceneInitializer>();
    auto& update = object.Add<DesignerSceneUpdate>();
    frame.Serve(initializer, update);
    initializer.saveBuildController = &saver;

    initializer.bodyDesignerInitializer = &body.root.Add<BodyDesignerInitializer>(body.controllers);
    update.bodyDesignerUpdate = &body.root.Add<BodyDesignerUpdate>(body.controllers);
    initializer.uiDesignerInitializer = &panel.root.Add<UiDesignerInitializer>(panel.controllers);
    update.uiDesignerUpdate = &panel.root.Add<UiDesignerUpdate>(panel.controllers);

    auto* nodeStart = initializer.nodeDesignerInitializer = &nodes.root.Add<NodeDesignerInitializer>();
    nodeStart->nodeUiBuilderDetailController = &nodes.bodyPanels;
    nodeStart->nodeUiBuilderUiController = &nodes.uiPanels;
    nodeStart->connectNodeController = &nodes.wiring;
    update.nodeDesignerUpdate = &nodes.root.Add<NodeDesignerUpdate>();
    update.nodeDesignerUpdate->moveSelectNodeController = &nodes.mover;
}

}  // namespace

void BuildDesignerScene(Scene& scene) {
    const DesignerFrame frame = AddDesignerFrame(scene);
    frame.basics.AddInstaller<DesignerSceneInstaller>().fonePlaneButton = &frame.background;
    AddMetreGrid(scene);

    const PartWindow body = AddPartWindow(frame, PartWindowKind::Body);
    const PartWindow panel = AddPartWindow(frame, PartWindowKind::Panel);
    // Takes the spawn controllers of both part windows, so it cannot be built before them.
    const NodeWindow nodes = BuildNodeWindow(scene.Root(), *body.controllers.spawnDetailEditorController,
                                             *panel.controllers.spawnDetailEditorController);
    // The body's view keeps its own size and is merely widened, while the panel's view is given a
    // new size and centre.
    body.view.viewSize = Widened(body.view.viewSize);
    FrameStandardScreen(panel.view);
    BindNodeName(body, nodes.bodyPanels);
    BindNodeName(panel, nodes.uiPanels);

    SaveLoadBuildController& saver = AddSaving(frame, body, panel, nodes);
    // Connected before the tabs are made, so that the handler is in place when they begin to
    // switch windows.
    AddNodeView(nodes, saver);
    // The designer opens on the body, the one tab that is switched on here.
    frame.tabs.AddTab("Designer_Body", &body.root)->SetOn(true);
    frame.tabs.AddTab("Designer_Panel", &panel.root);
    frame.tabs.AddTab("Designer_Nodes", &nodes.root);
    AddDrivers(frame, body, panel, nodes, saver);
}

}  // namespace vorlis
