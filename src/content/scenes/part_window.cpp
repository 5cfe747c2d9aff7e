/*
 * Assembles a designer window for a body, a control panel or a map: its canvases, its controllers,
 * and the buttons that drive them. AddPartWindow lays out the empty areas first and gathers them
 * in a PartWindow, which the other functions then fill. They find one another's controllers
 * through the shared WindowControllers, so the core ones must be made before the tools that copy
 * their pointers. Sizes come from the screen's width at the time of building, which also decides
 * whether the tools take one row or two.
 */
#include "content/scenes/part_window.h"

#include "content/scenes/window_panels.h"
#include "core/camera/designer_camera_controller.h"
#include "core/game_static_settings.h"
#include "core/input/button_down.h"
#include "core/widgets/toggle_adapters.h"
#include "designers/tools/duplicate_and_destroy.h"
#include "designers/tools/interface_drag_guard.h"
#include "designers/tools/layer_change_controller.h"
#include "designers/tools/move_detail_controller.h"
#include "designers/tools/select_area_controller.h"
#include "designers/tools/selection_switches.h"
#include "designers/tools/transform_tools_controller.h"
#include "designers/window/back_up_controller.h"
#include "designers/window/designer_window.h"
#include "designers/window/select_detail_controller.h"
#include "designers/window/spawn_detail_editor_controller.h"
#include "designers/window/window_status_view.h"
#include "engine/physics/collider.h"
#include "engine/platform/platform.h"
#include "engine/ui/layout.h"

namespace vorlis {
namespace {

// The part of the screen's width that the spawn list takes. The stage, the foot and the hint strip
// start where it ends, and StageWidth and FreeStretch reckon with it too, so they have to go on
// using the same value.
constexpr float listShare = 1 / SpawnDetailEditorController::listWidthDivisor;
/// The spawn list has a canvas of its own, on which its gap between rows is the theme's.
constexpr float listUnit = SpawnDetailView::rowGap / theme::gap;
// What a second row of tools adds to the height of the bar: the controls and the gap that parts
// them from the first row.
constexpr float toolRowRoom = theme::controlHeight + theme::gap;
/// The tools along the bottom take one row where there is room for this much, and two elsewhere.
constexpr float oneToolRowWidth = 1040;
constexpr float hintHeight = 24;
constexpr float hintGap = 4;
constexpr float heldSizeRate = 0.3f;
// Used on Android, where the finger that places a part would otherwise cover it.
constexpr Vector2 aboveFinger{0, 0.5f};

const char* NameOf(PartWindowKind kind) {
    if (kind == PartWindowKind::Body) return "Body window";
    return kind == PartWindowKind::Panel ? "Panel window" : "Map window";
}

// The canvas is created in the scene and then put under the window's root, so that it belongs to
// the window and goes with it.
Ui AddScreen(Object& root, std::string name, int order, float unit = 1) {
    const Ui screen = Ui::OnScreen(root.GetScene(), std::move(name), order, unit);
    screen.GetObject().SetParent(&root);
    return screen;
}

// Both the layout of the buttons and the room kept for them go by this answer, so they have to
// agree. A stage 1040 wide gives one row, and one of 1039 gives two.
int ToolRows() {
    return PartWindow::StageWidth() >= oneToolRowWidth ? 1 : 2;
}

// The height from the screen's bottom to the top of the tool bar. With one row the last term is
// zero; with two it adds one toolRowRoom.
float ToolBarRoom() {
    return theme::barHeight + theme::gap + toolRowRoom * static_cast<float>(ToolRows() - 1);
}

// The latch is switched on before the adapter is added and before anything listens to it, so a new
// window starts with the setting on and without a change being reported.
UiToggle& AddSetting(const Ui& parent, const Caption& caption) {
    Toggle& latch = parent.AddLatch(caption);
    latch.SetOnSilently(true);
    return latch.GetObject().Add<UiToggle>();
}

/// Panels in a column that is as long as they are, until it runs out of room and scrolls.
Ui AddStack(const Ui& stage) {
    const Ui stack = stage.AddScroll("Stack").Width(PartWindow::stackWidth).Padding({});
    stack.Pin(Spot::TopRight, Insets::All(theme::gap)).GetObject().Require<Image>().color = Color::Clear();
    return stack;
}

// The kinds differ in the controller that runs their spawn list. The rest of the code holds it by
// its base class and need not know which one it got.
SpawnDetailEditorController& AddRoster(Object& root, PartWindowKind kind) {
    if (kind == PartWindowKind::Body) return root.Add<SpawnDetailEditorController>();
    if (kind == PartWindowKind::Panel) return root.Add<SpawnDetailUiEditorController>();
    return root.Add<SpawnDetailMapEditorController>();
}

/// The roster, the selection, the history and the drawing order, which all know one another.
void AddCoreControllers(const PartWindow& window) {
    WindowControllers& controllers = window.controllers;
    auto* roster = controllers.spawnDetailEditorController = &AddRoster(window.root, window.kind);
    auto* selection = controllers.selectDetailController = &window.root.Add<SelectDetailController>();
    auto* history = controllers.backUpController = &window.root.Add<BackUpController>();
    auto* layers = controllers.layerChangeController = &window.root.Add<LayerChangeController>();

    // The pointers are set after all four controllers exist, since they refer to one another in
    // circles: the roster knows the history, and the history knows the roster.
    history->spawnDetailController = layers->spawnDetailEditorController = roster;
    roster->selectDetailController = history->selectDetailController = layers->selectDetailController = selection;
    roster->backUpController = selection->backUpController = history;
    history->layerChangeController = layers;

    roster->perentTransSpawnDetail = &window.root.AddChild("Parts");
    // The body and the control panel belong to the same aircraft and share a folder; maps have
    // their own.
    roster->folder =
        window.kind == PartWindowKind::Map ? ApplicationPath::mapsFolder : ApplicationPath::aircraftsFolder;
    if (GetPlatform().IsAndroid()) roster->spawnOffset = aboveFinger;
}

// The template for an entry of the spawn list. It takes the same unit as the list's canvas, so
// that the two are measured alike.
void SpawnRow(Object& object) {
    Ui(object, listUnit).AsTile();
    object.Add<ButtonDown>();
}

// Fills the strip at the left, from the bottom of the screen up to the top bar. The list gets the
// height that the family dropdown leaves, and the roster fills it with rows made by SpawnRow.
void AddSpawnList(const PartWindow& window) {
    const Ui strip = AddScreen(window.root, "Spawn list", -1, listUnit).AddStrip("Strip", Direction::Vertical);
    strip.Cover({0, 0}, {listShare, 1}, {.top = theme::barHeight}).Padding({}).Spacing(0);

    SpawnDetailEditorController& roster = *window.controllers.spawnDetailEditorController;
    roster.dropdown = strip.AddRow().Padding(Insets::Sides(theme::gap, 0)).AddDropdown("Family");
    roster.perentTransSpawnUi = &strip.AddScroll("Entries").Grow().List();
    roster.perentTransSpawnUi->GetObject().Require<Image>().color = theme::panel;
    roster.rowTemplate = SpawnRow;
}

// The template for the rectangle that is dragged to select parts. Its collider is a trigger, so it
// can overlap parts without pushing them, and it stays inactive until a selection is being
// dragged.
void SelectionRectangle(Object& object) {
    object.tag = SelectAreaController::areaTag;
    object.Add<BoxCollider>().isTrigger = true;
    auto& look = object.Add<SelectAreaRenderer>();
    look.color = GameStaticSettings::SelectColor;
    look.sortingLayerName = sorting_layers::overlay;
    object.SetActive(false);
}

// The mover keeps the address of `moveSwitch`, so the switch has to live as long as the window.
// The one passed in is a component of its own button, which does.
void AddDragTools(const PartWindow& window, const IToggle& moveSwitch) {
    WindowControllers& controllers = window.controllers;
    auto* mover = controllers.moveDetailController = &window.root.Add<MoveDetailController>();
    mover->selectDetailController = controllers.selectDetailController;
    mover->backUpController = controllers.backUpController;
    mover->gridToggle = &window.grid;
    mover->toggleMove = &moveSwitch;
    // The guard takes both by reference, so it can be added only once the mover and the roster
    // exist.
    controllers.interfaceDragGuard =
        &window.root.Add<InterfaceDragGuard>(*mover, *controllers.spawnDetailEditorController);

    auto* area = controllers.selectAreaController = &window.root.Add<SelectAreaController>();
    area->AreaTransObj = &window.root.AddChild("Selection area", SelectionRectangle);
    area->moveDetailController = mover;
}

void AddTransformTools(const PartWindow& window, const Ui& bar) {
    auto* tools = window.controllers.transformToolsController = &window.root.Add<TransformToolsController>();
    tools->toggleGrid = &window.grid;
    tools->selectDetailController = window.controllers.selectDetailController;
    tools->stepSize = heldSizeRate;
    // Changing a part's size can change its mass, so the roster renews the figure after an edit
    // with these tools.
    tools->edited.Connect(*window.controllers.spawnDetailEditorController,
                          &SpawnDetailEditorController::UpdateMassView);

    using Tools = TransformToolsController;
    // Makes a button that works for as long as it is held: pressing starts the change and
    // releasing ends it. The inner function copies what it uses, because the parameters here are
    // gone by the time the button is pressed.
    const auto addHeld = [&](const char* key, void (Tools::*down)(int), void (Tools::*up)(), int direction) {
        Button& button = bar.AddButton(key);
        button.pressed.Connect([=] { (tools->*down)(direction); });
        button.released.Connect(*tools, up);
    };
    // Each pair shares its functions and differs in the sign alone: 1 turns left or enlarges, -1
    // turns right or shrinks.
    addHeld("Tool_TurnLeft", &Tools::RotateButtonDown, &Tools::RotateButtonUp, 1);
    addHeld("Tool_TurnRight", &Tools::RotateButtonDown, &Tools::RotateButtonUp, -1);
    addHeld("Tool_Larger", &Tools::SizeButtonDown, &Tools::SizeButtonUp, 1);
    addHeld("Tool_Smaller", &Tools::SizeButtonDown, &Tools::SizeButtonUp, -1);
    bar.AddButton("Tool_MirrorX", [tools] { tools->Flip(true); });
    bar.AddButton("Tool_MirrorY", [tools] { tools->Flip(false); });
}

// The tools that change the drawing order, copy and delete. The remover also gets the layer
// controller, which the copier does without. The core controllers must be in place, since their
// pointers are copied here.
void AddStackingTools(const PartWindow& window, const Ui& bar) {
    WindowControllers& controllers = window.controllers;
    auto* copier = controllers.duplicateDetailsController = &window.root.Add<DuplicateDetailsController>();
    auto* remover = &window.root.Add<DestroyDetailsController>();
    copier->selectDetailController = remover->selectDetailController = controllers.selectDetailController;
    copier->spawnDetailEditorController = remover->spawnDetailEditorController =
        controllers.spawnDetailEditorController;
    copier->backUpController = remover->backUpController = controllers.backUpController;
    const auto* layers = remover->layerChangeController = controllers.layerChangeController;

    bar.AddButton("Tool_Raise", [layers] { layers->MoveTransformsUp(); });
    bar.AddButton("Tool_Lower", [layers] { layers->MoveTransformsDown(); });
    bar.AddButton("Tool_Copy", [copier] { copier->DuplicateDetails(); });
    bar.AddButton(
        "Tool_Delete", [remover] { remover->DestroySelectDetails(); }, Emphasis::Danger);
}

void AddSelectionSwitches(const PartWindow& window) {
    WindowControllers& controllers = window.controllers;
    auto* lock = controllers.blockMoveDetailController = &window.root.Add<BlockMoveDetailController>();
    lock->selectDetailController = controllers.selectDetailController;
    lock->toggle = window.selectionPanel.AddSwitch("Tool_Lock");
    lock->toggle->changed.Connect([lock](bool on) { lock->ChangeValue(on); });
    // Seeing through parts is for the body window alone, so for the other kinds
    // transparencyController is not set here.
    if (window.kind != PartWindowKind::Body) return;

    auto* seeThrough = controllers.transparencyController = &window.root.Add<TransparencyController>();
    seeThrough->selectDetailController = controllers.selectDetailController;
    seeThrough->toggle = &window.selectionPanel.AddSwitch("Tool_SeeThrough").Hidden().GetObject().Add<UiToggle>();
}

void AddUndoButtons(const DesignerFrame& frame, const PartWindow& window, WindowStatusView& status) {
    BackUpController* history = window.controllers.backUpController;
    const Ui row = frame.windowTools.AddRow("History").Padding({.left = theme::gap}).Hidden();
    // The row lies in the frame's bar, outside this window's root, and so does not vanish with it.
    // It starts hidden and follows the window's signal, so that the buttons of a window out of
    // sight do not stay in the bar.
    window.view.shown.Connect(row.GetObject(), &Object::SetActive);
    status.undoButton = row.AddButton("Designer_Undo", [history] { history->BackUpBack(); });
    status.redoButton = row.AddButton("Designer_Redo", [history] { history->BackUpForward(); });
}

// Fills the top of the selection panel and lays the hint strip above the tools, then hands both to
// the status view, which keeps them up to date.
void AddStatus(const DesignerFrame& frame, const PartWindow& window, const Ui& selectionTools, float toolBarRoom) {
    auto& status = window.root.Add<WindowStatusView>(window.controllers);
    status.selectionPanel = &window.selectionPanel.GetObject();
    status.selectionTitle = window.selectionPanel.AddHeading(Verbatim("")).Named("Title");
    status.selectionTools = &selectionTools.GetRect();
    // Parts of a map have no node name, so for a map nodeNameRow is not set here.
    if (window.kind != PartWindowKind::Map) {
        const Ui row = window.selectionPanel.AddRow("Node");
        row.AddLabel("Tool_Node");
        row.AddField("Node name", "Tool_NodeName");
        status.nodeNameRow = &row.GetObject();
    }

    // On a ground of its own, since a map may be of any colour.
    const Ui strip = window.screen.AddBar("Hint bar").Padding(Insets::Sides(theme::gap, 0)).Height(hintHeight).Hug();
    // The strip hugs its text, so its width changes with the hint. The pivot at the middle of its
    // lower edge keeps it centred over the stage and 4 units above the tool bar.
    strip.Cover({listShare, 0}, {1, 1}, {.bottom = toolBarRoom + hintGap}).GetRect().SetPivot({0.5f, 0});
    auto& ground = strip.GetObject().Require<Image>();
    ground.color = theme::veil;
    // Neither the ground nor the text takes the pointer, so a part beneath the hint can still be
    // clicked or dragged.
    ground.blocksPointer = false;
    const Placed<Text> hint = strip.AddNote(Verbatim("")).Named("Hint");
    // The strip has a fixed height of 24, which is room for one line.
    hint->style.wraps = false;
    hint->color = theme::text;
    hint->blocksPointer = false;
    status.hint = hint;
    AddUndoButtons(frame, window, status);
}

}  // namespace

// Worked out from the present screen, so it can be asked before a window exists. If the list took
// a fifth, a screen of 1400 would leave 1120, enough for one row of tools, and one of 1200 would
// leave 960, which means two.
float PartWindow::StageWidth() {
    return Ui::ScreenRoom().x * (1 - listShare);
}

// The left and right ends of the space between the list and the stack, not a point. The left end
// lies a gap past the list; the right end leaves out the stack and a gap on either side of it. In
// a narrow room the second can come out smaller than the first.
Vector2 PartWindow::FreeStretch(float roomWidth) {
    return {roomWidth * listShare + theme::gap, roomWidth - 2 * theme::gap - stackWidth};
}

// The tool bar's room plus 28: the gap of 4 and the hint's 24. This is where the top of the hint
// strip lies.
float PartWindow::FootHeight() {
    return ToolBarRoom() + hintGap + hintHeight;
}

PartWindow AddPartWindow(const DesignerFrame& frame, PartWindowKind kind) {
    Scene& scene = frame.background.GetScene();
    Object& root = scene.AddObject(NameOf(kind));
    auto& view = root.Add<DesignerWindow>();
    view.ground = theme::designerGround;

    const Ui screen = AddScreen(root, "Controls", 0);
    // Both are measured once, here, and the buttons are laid out to match; nothing in this
    // function arranges them again later.
    const int toolRows = ToolRows();
    const float toolBarRoom = ToolBarRoom();
    const Insets bars{.top = theme::barHeight, .bottom = toolBarRoom + hintHeight};
    const Ui stage = screen.AddGroup("Stage").Cover({listShare, 0}, {1, 1}, bars);
    const Ui corner = stage.AddColumn("Corner").Pin(Spot::TopLeft, Insets::All(theme::gap)).Align(0);
    const Ui viewTools = corner.AddBar("View tools").Hug();
    const Ui stack = AddStack(stage);
    const Ui selectionPanel = stack.AddPanel("Selection").Hidden();
    const Ui foot = screen.AddGroup("Foot").Cover({listShare, 0}, {1, 1});
    const Ui toolBar = foot.AddBar("Tools").Pin(Spot::Bottom, Insets::All(theme::gap));

    // The members are initialised from top to bottom, so the grid's latch is put into the view
    // tools here, ahead of the drag latch and the recentring button added below.
    const PartWindow window{kind,
                            root,
                            view,
                            root.Add<WindowControllers>(),
                            AddSetting(viewTools, "Tool_Grid"),
                            screen,
                            stage,
                            corner,
                            viewTools,
                            stack,
                            selectionPanel};
    // Has to come first: the functions after it copy the roster, the selection, the history and
    // the layers out of the shared controllers.
    AddCoreControllers(window);
    AddSpawnList(window);
    AddDragTools(window, AddSetting(viewTools, "Tool_Drag"));
    // The camera controller is looked up at the click, so it need not exist yet while the window
    // is being built.
    viewTools.AddButton("Tool_Recentre",
                        [&scene] { scene.Services().Get<DesignerCameraController>().SetZeroPositionCamera(); });
    const Ui selectionTools = toolBar.AddColumn("Selection tools");
    const Ui transformRow = selectionTools.AddRow("Transform tools");
    AddTransformTools(window, transformRow);
    // On a wide stage the stacking tools continue the first row; otherwise they get a second row,
    // for which toolBarRoom has already left space.
    AddStackingTools(window, toolRows == 1 ? transformRow : selectionTools.AddRow("Stacking tools"));
    AddStatus(frame, window, selectionTools, toolBarRoom);
    // Comes after AddStatus, because both add to the selection panel and the title and the node's
    // name belong above the switches.
    AddSelectionSwitches(window);
    AddWindowPanels(window);
    return window;
}

}  // namespace vorlis
