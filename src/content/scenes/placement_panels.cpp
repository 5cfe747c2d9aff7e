/*
 * Builds the tools that place a part of a control panel on the screen, and the outlines of the
 * screens to judge it against. The functions here only lay out widgets: they create controllers
 * through the kit, store them in the shared set and hand them the widgets to drive. Signals from
 * the selection and the part roster then keep the anchors current, so both must exist before the
 * placement panel is built. The screen frames stand apart from that, with a controller that spawns
 * the lines and a legend that names their colours.
 */
#include <array>

#include <fmt/core.h>

#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"
#include "designers/panel/cahnge_anchor_controller.h"
#include "designers/panel/change_text_detail_cpntroller.h"
#include "designers/panel/change_window_part_controller.h"
#include "designers/panel/screen_size_line_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

/// At this scale the reference screen is the standard screen of a control panel.
constexpr float pixelsPerUnit = 125;
constexpr float lineThickness = 0.04f;
constexpr Vector2 legendMark{16, 3};

/// The keypad of anchors, from the top left.
constexpr std::array<std::pair<int, const char*>, 9> anchorCells{
    {{7, "↖"}, {8, "↑"}, {9, "↗"}, {4, "←"}, {5, "•"}, {6, "→"}, {1, "↙"}, {2, "↓"}, {3, "↘"}}};

// The id is what the controller receives, while the order of the cells only decides where they
// stand. With three columns, 7, 8 and 9 make the top row and 4 begins the second.
void AddAnchors(const PanelKit& kit, const Ui& row) {
    constexpr int columns = 3;
    auto* anchors = kit.controllers.cahngeAnchorController = &kit.AddController<CahngeAnchorController>();
    const Ui grid = row.AddGrid("Anchors", Vector2(theme::controlHeight), columns);
    for (const auto& [id, arrow] : anchorCells) {
        Button& button = grid.AddSwatch(fmt::format("Anchor {}", id), Color::Black());
        Ui(button.GetObject()).AddLabel(Verbatim(arrow)).Pin(Spot::Centre, {})->color = theme::quietText;
        anchors->anchorToggles.push_back({&button, &button.GetObject().Require<Image>(), id});
    }
    // Connected to both signals, since the anchor to mark can change with the selection and also
    // while the same part stays selected. The pointer is captured by value because the lambda
    // outlives this call.
    const auto refresh = [anchors] { anchors->UpdateViewToggles(); };
    kit.Selection()->selectionChanged.Connect(refresh);
    kit.controllers.spawnDetailEditorController->partsChanged.Connect(refresh);
}

void AddWindowPartEditor(const PanelKit& kit, const Ui& column) {
    auto* editor = kit.controllers.changeWindowPartController = &kit.AddController<ChangeWindowPartController>();
    // The picker first, so that it stands above the editor whose colour it chooses.
    const PickerPanel colour = kit.AddPickerPanel("Panel_WindowColour", "Paint_Apply");
    const Ui panel = kit.AddFlyout("Panel_WindowPart");
    Object* window = editor->windowChangeWindowPartObj = &panel.GetObject();
    const auto flip = [window] { window->SetActive(!window->IsActive()); };
    editor->buttonChangeWindowPartObj = &column.AddButton("Panel_WindowPart", flip).Hidden().GetObject();

    panel.AddNote("Panel_WindowPartHelp");
    editor->inputField = panel.AddField("Window name", Verbatim(ChangeWindowPartController::unnamed));
    Button& swatch = panel.AddLabelled("Paint_Colour").AddSwatch("Window colour", Color::Black()).Grow();
    editor->colorPart = &swatch.GetObject().Require<Image>();

    // The picker is a panel of its own, not a child of the flyout, so without this rule it would
    // stay open after the window's editor is closed.
    kit.HideUnless(colour.panel, [window] { return window->IsActive(); });
    swatch.clicked.Connect([colour] { colour.panel.SetActive(true); });
    editor->windowColorPicker = &colour.picker;
    editor->buttonsCloseColor = {&colour.close};
}

void AddLegend(const Ui& column, const Caption& caption, Color color) {
    const Ui row = column.AddRow();
    row.AddBox("Mark", color).Size(legendMark.x, legendMark.y);
    row.AddNote(caption)->style.wraps = false;
}

}  // namespace

void AddPlacementPanel(const PanelKit& kit) {
    auto* text = kit.controllers.changeTextDetailCpntroller = &kit.AddController<ChangeTextDetailCpntroller>();
    text->inputField = kit.selectionPanel.AddField("Part text", "Panel_Text").Hidden();

    const Ui panel = kit.stack.AddPanel("Placement");
    kit.ShowFor<IUiDetail>(panel.GetObject());
    const Ui row = panel.AddRow();
    const Ui column = row.AddColumn().Grow();
    column.AddNote("Panel_Anchor");
    column.AddSpacer();
    // The column joined the row before the anchor grid does, which puts the note and the window
    // button ahead of the keypad.
    AddWindowPartEditor(kit, column);
    AddAnchors(kit, row);
}

void AddScreenFrames(const PanelKit& kit) {
    auto& frames = kit.root.Add<ScreenSizeLineController>();
    frames.parentSpawn = &kit.root.AddChild("Screen frames");
    frames.size = pixelsPerUnit;
    frames.thickness = lineThickness;
    frames.lineTemplate = [](Object& line) {
        line.Add<SpriteRenderer>(WhiteSprite()).sortingLayerName = sorting_layers::background;
    };

    const Ui legend = kit.viewTools.AddColumn("Legend").Spacing(0).Justify(0.5f);
    // The colours are the controller's own constants, so a change there reaches the legend too.
    AddLegend(legend, "Readout_ReferenceScreen", ScreenSizeLineController::referenceColor);
    AddLegend(legend, "Readout_ThisScreen", ScreenSizeLineController::deviceColor);
}

}  // namespace vorlis
