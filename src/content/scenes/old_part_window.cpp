/*
 * Builds one of the old editor's two part windows, for the body or for the panel: a palette and
 * layer list on the left, a paint panel on the right, and tools along the bottom. Parts and
 * controls lie below the page, while the layer and selection systems sit on the root, so `Show`
 * has to switch the selection separately. Tiles, rows and layer buttons find their labels by
 * object name. The catalogue is kept by reference in the palette's filter and must outlive the
 * window.
 */
#include "content/scenes/old_part_window.h"

#include "content/theme/ui.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/tools/old_tools_edit_system.h"
#include "legacy/window/old_detail_description_system.h"
#include "legacy/window/old_detail_spawn_in_editor_system.h"
#include "legacy/window/old_layer_detail_system.h"
#include "legacy/window/old_material_change_system.h"
#include "legacy/window/old_selection_item_movement_system.h"

namespace vorlis {
namespace {

constexpr float listsWidth = 216;
constexpr float paintWidth = 272;
constexpr float paletteHeight = 120;
constexpr float layerButtonHeight = 60;
constexpr float swatchSize = theme::controlHeight;
// A row and one gap add up to exactly `stepHeight`, so each row begins one step after the last.
constexpr float layerRowHeight = OldItemLayerActive::stepHeight - theme::gap;
constexpr Insets underTopBar{.top = theme::barHeight};

/// Calls an action in every frame in which its object's button is held.
class WhileHeld : public Behaviour {
public:
    explicit WhileHeld(Ui::Action action) : action(std::move(action)) {}

private:
    // Needs a button on the same object. The action runs once a frame, so how often it is called
    // in a second depends on the frame rate.
    void OnFrame() override {
        if (GetObject().Require<Button>().IsPressed()) action();
    }

    Ui::Action action;
};

/// Labels a tile or a row after its object, which is named after what it stands for.
void Label(const Object& item, const std::string& keyPrefix) {
    // Child 1 must be the text, as tiles and rows have it. An object named "Wing" with the prefix
    // "OldPart_" looks up "OldPart_Wing", so a rename changes the key as well.
    item.Child(1).Require<Text>().SetText(Localize(keyPrefix + item.name));
}

void LayerRow(Object& object) {
    Ui(object).AsListRow().Height(layerRowHeight);
    Ui(object.Child(0)).Width(layerRowHeight - theme::gap);
    Label(object, "OldPart_");
    object.Add<OldItemLayerActive>();
}

void LayerButton(Object& object) {
    Ui(object).AsTile().Height(layerButtonHeight).Grow();
    Label(object, "Old_");
}

void AddPaletteItems(Object& list, const OldResourceLoader& catalogue, OldTypeDetailAbsolute kind, int family) {
    const bool inBody = kind == OldTypeDetailAbsolute::WorldDetail;
    for (const OldDescriptionItem& entry : catalogue.constructionDetailInfo) {
        // `family` is the dropdown's index and is compared with the enum's number, so the options
        // must stand in the enum's order. For the body, index 2 keeps the entries whose
        // `typeDetail` is 2; for the panel, `typeUiDetail` is compared instead.
        const int entryFamily = inBody ? static_cast<int>(entry.typeDetail) : static_cast<int>(entry.typeUiDetail);
        if (entry.typeDetailAbsolute != kind || entryFamily != family) continue;
        // The tile is named after the entry before `Label` runs, since the label is looked up by
        // that name.
        Object& tile = list.AddChild(entry.name);
        Button& button = Ui(tile).AsTile();
        tile.Child(0).Require<Image>().sprite = entry.icone;
        Label(tile, "OldPart_");
        auto& item = tile.Add<OldItemDetailActive>();
        item.nameDetail = entry.name;
        button.clicked.Connect(item, &OldItemDetailActive::SpawnObj);
    }
}

void AddPalette(const Ui& column, OldTypeDetailAbsolute kind, const OldResourceLoader& catalogue) {
    auto& palette = column.GetObject().Add<OldDetailSpawnInEditorSystem>();
    palette.typeDetailAbsolute = kind;
    palette.dropdownFilter = column.AddDropdown("Family");
    palette.perentSpawnItem = &column.AddScroll("Palette").Height(paletteHeight).Content();
    column.AddNote("Old_PaletteNote");

    const auto show = [&palette, &catalogue, kind](int family) {
        // The old tiles go first, or each change of family would add its tiles to those already
        // there.
        palette.RemoveList();
        AddPaletteItems(*palette.perentSpawnItem, catalogue, kind, family);
    };
    palette.dropdownFilter->changed.Connect(show);
    // No change has been signalled yet, so the first family is filled in by hand to match the
    // dropdown's first option.
    AddPaletteItems(*palette.perentSpawnItem, catalogue, kind, 0);
}

void AddTextureButtons(const Ui& parent, OldMaterialChangeSystem& paint, const OldResourceLoader& catalogue) {
    const Ui list = parent.AddScroll("Textures", Direction::Horizontal).Height(swatchSize + 2 * theme::gap);
    paint.textureList = &list.List();
    // The dropdown must already be set on `paint`, as this and each swatch below connect to it.
    paint.dropdownFilter->changed.Connect([&paint](int) { paint.UpdateFilterStatus(); });
    for (const TextureInfo::TextureItem& texture : catalogue.textureInfo.textureItems) {
        const Placed<Button> swatch = list.AddSwatch(texture.texture->name, theme::line).Width(swatchSize);
        Object& object = swatch.GetObject();
        Ui(object).AddPicture("Picture").Fill(Insets::All(theme::gap / 2))->sprite = texture.icone;
        auto& item = object.Add<OldItemTextureActive>();
        item.texuture = texture.texture;
        item.materialChangeSystem = &paint;
        swatch->clicked.Connect(item, &OldItemTextureActive::ButtonSelectMaterial);

        // Unlike the palette, the swatches are made once and then shown or hidden. Each stays for
        // its own family and for `All`. An option whose number has no name in the enum also shows
        // every swatch, so a surplus option does not empty the list.
        paint.dropdownFilter->changed.Connect([&object, own = texture._typeTexture](int option) {
            const auto family = static_cast<OldTypeTexture>(option);
            object.SetActive(family == own || family == OldTypeTexture::All || EnumName(family).empty());
        });
    }
}

OldMaterialChangeSystem& AddPaintPanel(const Ui& screen, const OldResourceLoader& catalogue) {
    // The system sits on the screen's object, not on the panel, because the panel and the chooser
    // inside it both start hidden and are handed over to be shown later.
    auto& paint = screen.GetObject().Add<OldMaterialChangeSystem>();
    const Ui panel = screen.AddPanel("Paint").Width(paintWidth).Padding(Insets::All(theme::gap)).Hidden();
    panel.Pin(Spot::TopRight, {.top = theme::barHeight + theme::gap, .right = theme::gap});
    paint.objAllPanel = &panel.GetObject();
    panel.AddNote("Old_Paint");
    paint.Content = &panel.AddRow("Paint layers").Content();
    paint.itemButtonTemplate = LayerButton;

    const Ui chooser = panel.AddColumn("Chooser").Hidden();
    paint.objFilter = &chooser.GetObject();
    const Ui header = chooser.AddRow("Header");
    Text* title = header.AddReadout("Layer").Grow();
    title->style.font = Font::Bold;
    // The number becomes part of the key, so layer 2 shows the text of "Old_Layer2".
    paint.layerSelected.Connect([title](int layer) { title->SetText(Localize("Old_Layer" + std::to_string(layer))); });
    paint.dropdownFilter = header.AddDropdown("Texture family").Grow(2);
    AddTextureButtons(chooser, paint, catalogue);
    paint.layerColorPicker = chooser.AddColorPicker("Colour");
    chooser.AddButton(
        "Old_ApplyColour", [&paint] { paint.SetColorForLayer(); }, Emphasis::Accent);
    return paint;
}

void AddTools(const Ui& bar, const OldPartWindow& window) {
    using Tools = OldToolsEditSystem;
    // The tools go on the page, so they are inactive whenever the window is hidden.
    auto& tools = window.page->Add<Tools>();
    tools.selectionItemMovementSystem = window.selectionItemMovementSystem;
    tools.layerDetailSystem = window.layerDetailSystem;
    tools.perentSpawnDetail = window.parentDetailPos;

    // A turn needs three hooks: one call on the press, one on the release, and one in every frame
    // between them while the button is held.
    const auto addTurn = [&](const char* key, void (Tools::*down)(), void (Tools::*up)()) {
        Button& button = bar.AddButton(key);
        button.pressed.Connect(tools, down);
        button.released.Connect(tools, up);
        button.GetObject().Add<WhileHeld>([&tools] { tools.ButtonSpeedMultyply(); });
    };
    addTurn("Tool_TurnLeft", &Tools::ButtonRotateLeftDown, &Tools::ButtonRotateLeftUp);
    addTurn("Tool_TurnRight", &Tools::ButtonRotateRightDown, &Tools::ButtonRotateRightUp);
    bar.AddButton("Tool_Larger", [&tools] { tools.ButtonSizePlus(); });
    bar.AddButton("Tool_Smaller", [&tools] { tools.ButtonSizeMinus(); });
    bar.AddButton("Tool_MirrorX", [&tools] { tools.ButtonFlipHorizontal(); });
    bar.AddButton("Tool_MirrorY", [&tools] { tools.ButtonFlipVertical(); });
    bar.AddButton("Tool_Copy", [&tools] { tools.ButtonDuplicateDetails(); });
    bar.AddButton(
        "Tool_Delete", [&tools] { tools.selectionItemMovementSystem->DestroyObjs(); }, Emphasis::Danger);
}

/// What only the body's parts have: the transparency flag and a description.
void AddBodyControls(const Ui& stage, const OldPartWindow& window, OldMaterialChangeSystem& paint) {
    Toggle& flag = stage.AddBar("Flags").Pin(Spot::TopRight, {}).AddLatch("Old_Transparency");
    flag.changed.Connect([&paint, &flag](bool) { paint.ChangeTransparency(flag); });
    paint.toggleTransparency = &flag;

    auto& description = window.root->Add<OldDetailDescriptionSystem>();
    description.txtDesctiption = stage.AddParagraph("Description").Width(listsWidth).Pin(Spot::Left, {});
    // The text lies over the stage where parts are worked on, so it lets presses through.
    description.txtDesctiption->blocksPointer = false;
    // The panel window never gets here, so its selection system is given no description system.
    window.selectionItemMovementSystem->detailDescriptionSystem = &description;
}

}  // namespace

void OldPartWindow::Show(bool shown) const {
    page->SetActive(shown);
    // The selection system is on the root, which hiding the page does not touch. Without this line
    // the hidden window's selection would stay enabled beside that of the window in view.
    selectionItemMovementSystem->SetEnabled(shown);
}

Ui AddOldStage(const Ui& screen) {
    // Leaves the area between the side columns. On the right, the paint panel's 272 takes two
    // gaps, one on each side of it; on the left, the lists' 216 lie against the edge and take one.
    return screen.AddGroup("Stage").Fill(
        {listsWidth + theme::gap, theme::barHeight + theme::gap, paintWidth + 2 * theme::gap, theme::gap});
}

OldPartWindow AddOldPartWindow(Scene& scene, OldTypeDetailAbsolute kind, const OldResourceLoader& catalogue) {
    const bool isBody = kind == OldTypeDetailAbsolute::WorldDetail;
    OldPartWindow window;
    window.root = &scene.AddObject(isBody ? "Body window" : "Panel window");
    window.page = &window.root->AddChild("Page");
    window.parentDetailPos = &window.page->AddChild("Parts");
    auto* layers = window.layerDetailSystem = &window.root->Add<OldLayerDetailSystem>();
    auto* selection = window.selectionItemMovementSystem = &window.root->Add<OldSelectionItemMovementSystem>();
    selection->layerDetailSystem = layers;
    // Each window makes its own highlight material, so a change to one does not show in the other.
    selection->SelectMaterial = std::make_shared<Material>("highlight");

    const Ui screen = Ui::OnScreen(scene, "Controls");
    // The controls are moved below the page so that they hide together with the parts.
    screen.GetObject().SetParent(window.page);
    const Ui lists = screen.AddStrip("Lists", Direction::Vertical).Width(listsWidth).Dock(Edge::Left, underTopBar);
    AddPalette(lists, kind, catalogue);
    lists.AddLine();
    lists.AddNote("Old_LayersNote");
    layers->perentAllObj = window.parentDetailPos;
    layers->perentItemUI = &lists.AddScroll("Layers").Grow().Content();
    layers->itemUiTemplate = LayerRow;

    OldMaterialChangeSystem& paint = AddPaintPanel(screen, catalogue);
    paint.selectionItemMovementSystem = selection;
    const Ui stage = AddOldStage(screen);
    if (isBody) AddBodyControls(stage, window, paint);

    stage.AddNote("Old_PartsHint").Pin(Spot::Bottom, {.bottom = theme::barHeight + theme::gap})->blocksPointer = false;
    // The left inset matches the width of the lists, so the bar is centred in the space beside
    // them.
    AddTools(screen.AddBar("Tools").Pin(Spot::Bottom, {.left = listsWidth, .bottom = theme::gap}), window);

    // Comes last because `Show` uses the page and the selection system, which must be set by then.
    // The window stays hidden until its tab is turned on.
    window.Show(false);
    return window;
}

}  // namespace vorlis
