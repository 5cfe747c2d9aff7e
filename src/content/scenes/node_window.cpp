/*
 * Builds the designer's node window as one object tree and wires its controllers together by plain
 * pointers. The wiring controller and the view of the links point at each other, and both panel
 * builders share that wiring and one mover, so body nodes and panel nodes work on the same links.
 * The on-screen controls hang below the same root, so one switch hides them with the board. The
 * rename field acts only on text that was changed while it had the focus.
 */
#include "content/scenes/node_window.h"

#include "content/theme/ui.h"
#include "engine/ui/canvas.h"
#include "nodes/panels/change_name_node_controller.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/move_select_node_controller.h"
#include "nodes/panels/node_connections_view.h"
#include "nodes/panels/node_ui_builder_controller.h"

namespace vorlis {
namespace {

// The tall panels of the body go below, where they have room to hang down.
const Vector2 firstUiPanel{-4.5f, 2.55f};
const Vector2 firstBodyPanel{-4.5f, 0.3f};

void LinkLine(Object& object) {
    constexpr float thickness = 0.024f;
    auto& image = object.Add<Image>();
    image.radius = thickness;
    // A link crosses the board where panels also lie, so it must not catch presses meant for them.
    image.blocksPointer = false;
    RectOf(object).SetHeight(thickness);
}

void AddControls(const NodeWindow& window) {
    constexpr float nameWidth = 240;
    const Ui screen = Ui::OnScreen(window.root.GetScene(), "Node controls");
    screen.GetObject().SetParent(&window.root);

    const Ui bar = screen.AddBar("Node bar").Pin(Spot::BottomRight).Floating();
    // The hint takes what the others leave, and wraps on a narrow screen.
    bar.AddNote("Nodes_Hint").Grow();
    BindRenameField(window.renamer, bar.AddField("Node name", "Nodes_NameHint").Width(nameWidth));
    bar.AddButton("Nodes_Disconnect", [&wiring = window.wiring] { wiring.TryDisConnect(); });
    bar.AddButton("Nodes_Cancel", [&wiring = window.wiring] { wiring.ClearSelect(); });
}

}  // namespace

NodeWindow BuildNodeWindow(Object& parent, const IDetailList& bodyParts, const IDetailList& uiParts) {
    Object& root = parent.AddChild("Node window");
    Object& board = root.AddChild("Board");
    board.Add<Canvas>(sorting_layers::overlay);

    auto& wiring = root.Add<ConnectNodeController>();
    auto& lines = root.Add<NodeConnectionsView>();
    wiring.visualNodeConnectionsController = &lines;
    wiring.spawnDetailEditorController = &bodyParts;
    wiring.spawnDetailUiEditorController = &uiParts;
    lines.connectNodeController = &wiring;
    lines.perentTrans = &board.AddChild("Links");
    lines.lineTemplate = LinkLine;

    auto& mover = root.Add<MoveSelectNodeController>();
    auto& renamer = root.Add<ChangeNameNodeController>();
    mover.visualNodeConnectionsController = &lines;
    mover.changeNameNodeController = &renamer;

    // Both sets get their own holder, part list and start position. The lambda captures by
    // reference, which holds because it runs only within this function.
    const auto addPanels = [&](const char* name, TypeWindow typeWindow, const IDetailList& parts,
                               Vector2 start) -> auto& {
        Object& holder = board.AddChild(name);
        auto& panels = holder.Add<NodeUiBuilderController>();
        panels.spawnDetailController = &parts;
        panels.typeWindow = typeWindow;
        panels.moveSelectNodeController = &mover;
        panels.connectNodeController = &wiring;
        panels.spawnTrans = &holder;
        panels.startSpawnPos = start;
        return panels;
    };
    // A braced list is evaluated from left to right, so the holder of the body nodes is added
    // after "Links" and before that of the panel nodes.
    const NodeWindow window{root,
                            addPanels("Body nodes", TypeWindow::Body, bodyParts, firstBodyPanel),
                            addPanels("Panel nodes", TypeWindow::Ui, uiParts, firstUiPanel),
                            wiring,
                            mover,
                            renamer};
    AddControls(window);
    return window;
}

void BindRenameField(ChangeNameNodeController& renamer, InputField& field) {
    renamer.inputFieldNodeName = &field;
    // The field shows the title with its number, so taking it unedited would add the number a second time.
    const auto edited = std::make_shared<bool>(false);
    // A change made by code while the field lacks the focus clears the flag, so showing another
    // node's title does not count as an edit.
    field.changed.Connect([edited, &field](const std::string&) { *edited = field.IsFocused(); });
    field.editEnded.Connect(renamer, [edited, &renamer](const std::string&) {
        // The flag is cleared as it is read: typing and then leaving the field renames once, and
        // leaving it again without typing does nothing.
        if (std::exchange(*edited, false)) renamer.UpdateNodeName();
    });
}

}  // namespace vorlis
