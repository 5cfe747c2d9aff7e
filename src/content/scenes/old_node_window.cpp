/*
 * Builds the earlier editor's node window from the present block templates, restyled to its
 * narrower panels. Four controllers on the `systems` object point at one another, while the board,
 * its lines and panels, and the controls hang below `page`. Hiding the page thus leaves the
 * controllers active. Panels and lines come from template functions that the controllers are
 * given, so no node is made here.
 */
#include "content/scenes/old_node_window.h"

#include "content/catalogue/game_catalogue.h"
#include "content/theme/ui.h"
#include "core/catalogue/catalogue.h"
#include "engine/ui/canvas.h"
#include "legacy/nodes/old_node_connector_system.h"
#include "legacy/nodes/old_selection_node_move_system.h"
#include "legacy/nodes/old_spawn_and_build_nodes.h"
#include "legacy/nodes/old_visual_node_connections_system.h"

namespace vorlis {
namespace {

/// Narrower than the present panels, so that the ports of neighbours in a row of new ones do not meet.
constexpr float panelWidth = 1.3f;
constexpr float stripWidth = 1.2f;
constexpr float panelRadius = 0.07f;
constexpr float panelBorder = 0.01f;
constexpr float lineThickness = 0.024f;
constexpr float hintWidth = 640;

/// These rows have the label as child 1 and the button as child 2, so all that lies behind them becomes child 0.
void GatherBacking(Object& row) {
    constexpr std::size_t childCount = 3;
    // The new child is added last and counts among the three. From a, b, label, button it makes
    // five children; a and then b move into it, which leaves label, button, Backing. A row with
    // just a label and a button gets an empty backing.
    Object& backing = row.AddChild("Backing");
    RectOf(backing).Stretch();
    while (row.Children().size() > childCount) row.Child(0).SetParent(&backing, Object::Keep::LocalPose);
    // Moving the backing to the front draws it behind the others and puts the label at 1 and the
    // button at 2.
    backing.SetSiblingIndex(0);
}

// Blocks are told apart by object name, so renaming one in the templates would lose its colour or
// its order of children here.
void Adapt(Object& block) {
    const bool isStrip = block.name == "Base Color";
    RectOf(block).SetWidth(isStrip ? stripWidth : panelWidth);
    if (isStrip) block.Require<Image>().color = theme::quietText;
    if (block.name == "Input" || block.name == "Output") GatherBacking(block);
}

void NodePanel(Object& object) {
    // The pivot is the middle of the top edge, so a panel that gets taller grows downwards from
    // its place.
    RectOf(object).SetWidth(panelWidth).SetPivot({0.5f, 1});
    auto& ground = object.Add<Image>();
    ground.color = theme::panel;
    ground.radius = panelRadius;
    ground.borderWidth = panelBorder;
    ground.borderColor = theme::sunken;

    Object& blocks = object.AddChild("Blocks");
    RectOf(blocks).Stretch();
    blocks.Add<LinearLayout>(Direction::Vertical, OldNode::blockGap, Insets::Sides(0, OldNode::blockGap));
    // Selecting on the press and not on the click means that the node is already chosen when a
    // drag begins.
    object.Add<Button>().pressed.Connect(object.Add<OldSelectNode>(), &OldSelectNode::Select);
}

void Line(Object& object) {
    RectOf(object).SetHeight(lineThickness);
    auto& image = object.Add<Image>();
    image.color = theme::text;
    image.blocksPointer = false;
}

}  // namespace

NodeInfo OldNodeInfo() {
    // This is a copy, so the wrapping below leaves the shared catalogue as it was. The catalogue
    // must hold an entry in the nodes folder, as the result is dereferenced at once.
    NodeInfo info = *GameCatalogue().First(asset_folders::nodes);
    for (NodeInfo::BlockNodeTemplate& entry : info.blockNodeTemplate) {
        // The present template is moved into the wrapper and runs first, because `Adapt` needs the
        // children and the image that it makes.
        entry.blockTemplate = [present = std::move(entry.blockTemplate)](Object& block) {
            present(block);
            Adapt(block);
        };
    }
    return info;
}

OldSpawnAndBuildNodes& AddOldNodeWindow(Object& systems, Object& page) {
    auto& panels = systems.Add<OldSpawnAndBuildNodes>();
    auto& connector = systems.Add<OldNodeConnectorSystem>();
    auto& lines = systems.Add<OldVisualNodeConnectionsSystem>();
    auto& mover = systems.Add<OldSelectionNodeMoveSystem>();
    lines.nodeConnectorSystem = panels.nodeConnectorSystem = &connector;
    panels.visualNodeConnectionsSystem = connector.visualNodeConnectionsSystem = mover.visualNodeConnectionsSystem =
        &lines;
    panels.selectionNodeMoveSystem = &mover;
    connector.spawnAndBuildNodes = &panels;

    Object& board = page.AddChild("Board");
    board.Add<Canvas>(sorting_layers::overlay);
    // "Lines" is added before "Panels", so the links are drawn behind the panels.
    lines.perentTrans = &board.AddChild("Lines");
    lines.lineTemplate = Line;
    panels.perentSpawnNodes = &board.AddChild("Panels");
    panels.nodeBaseTemplate = NodePanel;

    const Ui screen = Ui::OnScreen(page.GetScene(), "Node controls");
    screen.GetObject().SetParent(&page);
    const Ui bar = screen.AddBar("Node bar")
                       .Pin(Spot::Bottom, Insets::All(theme::gap))
                       .Padding({theme::margin, theme::gap, theme::gap, theme::gap});
    bar.AddNote("Old_NodesHint").Width(hintWidth);
    bar.AddButton("Nodes_Disconnect", [&connector] { connector.DisconnectSelectNonePart(); });
    return panels;
}

}  // namespace vorlis
