/*
 * Builds the interface for colouring parts, adjusting their textures, choosing their own pictures
 * and picking an icon. The functions here create controllers and widgets and hand the widgets over
 * as pointers or row templates; the controllers do the work afterwards. What the player sees
 * follows conditions that the kit checks in each frame, mostly about the first selected part. The
 * kit's selection and history controllers have to exist beforehand, because their pointers are
 * copied while the panels are built.
 */
#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"
#include "content/scenes/window_panels.h"
#include "core/game_static_settings.h"
#include "core/widgets/smart_slider.h"
#include "designers/paint/change_detail_view_shader_controller.h"
#include "designers/paint/deep_edit_controller.h"
#include "designers/paint/import_textures_controller.h"
#include "designers/paint/select_icone_controller.h"
#include "engine/render/pictures.h"

namespace vorlis {
namespace {

constexpr float swatchSize = 52;
// Taken off both sides, this leaves the picture 44 of the swatch's 52 units. The mark, 3 wide, is
// thinner than this margin.
constexpr float swatchInset = 4;
constexpr float markWidth = 3;
// Three rows of swatches take 156 of this, which leaves 12 for gaps. It is a maximum, so a shorter
// list takes less.
constexpr float listHeight = 168;
constexpr float slotHeight = 64;
constexpr float chooseWidth = 112;
constexpr float smallestTextureSize = 0.01f;
constexpr Vector2 iconSize{114, 64};

/// The selection's highlight would falsify the colours that the player is choosing.
Ui::Action ShowTruePaint(const PanelKit& kit) {
    // Captures the pointer to the selection, not the kit, which is a reference that may end before
    // the button does.
    return [selection = kit.Selection()] { selection->UnselectAllViewmaterial(); };
}

/// On a ground of middling brightness, since see-through textures are white.
Button& AsLayerRow(Object& object) {
    const Ui row(object);
    auto& ground = object.Add<Image>();
    ground.color = theme::line;
    ground.radius = theme::radius;
    row.AddPicture("Picture").Fill(Insets::All(swatchInset))->keepsAspect = false;
    // The box itself is clear, so that the picture shows through and the border alone is seen.
    Image& mark = row.AddBox("Mark", Color::Clear()).Fill();
    mark.borderColor = GameStaticSettings::SelectColor;
    mark.borderWidth = markWidth;
    auto& button = object.Add<Button>();
    button.clicked.Connect([] { SimpleAudioManager::PlayAudio(theme::clickSound); });
    return button;
}

/// `step` is what one movement of the jog slider adds at most.
SmartSlider* AddNumber(const Ui& panel, const Caption& caption, float step) {
    SmartSlider* number = panel.AddSmartSlider(caption);
    number->sliderEditSpeed = step;
    // This scales the slider's own default instead of replacing it, so a second pass would shrink
    // or enlarge it again: twice with 0.03 would leave 0.0009 of it.
    number->sliderEditSpeedUpdate *= step;
    return number;
}

// Copies the paint controller's pointer from the kit, so AddPaintPanel has to have stored it
// before this is called.
void AddDeepEdit(const PanelKit& kit, const Ui& buttons) {
    constexpr float degreeStep = 2;
    constexpr float fineStep = 0.03f;
    auto* deep = kit.controllers.deepEditController = &kit.AddController<DeepEditController>();
    deep->changeDetailViewShaderController = kit.controllers.changeDetailViewShaderController;
    deep->toggleEditStatus = buttons.AddLatch("Paint_Deep").Grow();
    kit.ShowFor<IDeepEditTexture>(deep->toggleEditStatus->GetObject());

    const Ui panel = kit.AddFlyout("Paint_Deep");
    deep->panelDeepEditObj = &panel.GetObject();
    deep->smartSliderRotate = AddNumber(panel, "Paint_Rotate", degreeStep);
    deep->smartSliderSize = AddNumber(panel, "Paint_Size", fineStep);
    // A size of zero would leave nothing to see, hence the lower limit of 0.01. The other sliders
    // get no limit here.
    deep->smartSliderSize->useClamp = true;
    deep->smartSliderSize->minValue = smallestTextureSize;
    deep->smartSliderOffsetX = AddNumber(panel, "Paint_OffsetX", fineStep);
    deep->smartSliderOffsetY = AddNumber(panel, "Paint_OffsetY", fineStep);
    deep->smartSliderDeformation = AddNumber(panel, "Paint_Deformation", fineStep);
}

// Starts hidden and is handed to a controller, which can then show it when a picture fails.
Object* AddFailureNote(const Ui& column) {
    const Placed<Text> note = column.AddNote("Picture_Failed").Hidden();
    note->color = theme::danger;
    return &note.GetObject();
}

}  // namespace

void AddPaintPanel(const PanelKit& kit) {
    auto* paint = &kit.AddController<ChangeDetailViewShaderController>();
    kit.controllers.changeDetailViewShaderController = paint;
    const auto working = [paint] { return paint->IsWorking(); };
    const auto listing = [paint] { return paint->ListsTextures(); };

    const Ui panel = kit.AddUnfoldingPanel("Paint");
    kit.ShowWhile(panel.GetObject(), working);
    const Ui filter = panel.AddLabelled("Paint_Family");
    kit.ShowFor<IChangeTexture>(filter.GetObject());
    paint->dropdown = filter.AddDropdown("Texture family");
    // These two headings have opposite conditions, so one of them is wanted at a time, according
    // to what the list holds.
    kit.ShowWhile(panel.AddNote("Paint_Layers").GetObject(), std::not_fn(listing));
    kit.ShowWhile(panel.AddNote("Paint_Textures").GetObject(), listing);
    const Ui list = panel.AddScroll("List").MaxHeight(listHeight);
    paint->perentTransSpawnUi = &list.AddGrid("Rows", Vector2(swatchSize), 4).GetObject();
    paint->rowTemplate = [showPaint = ShowTruePaint(kit)](Object& row) { AsLayerRow(row).clicked.Connect(showPaint); };
    paint->notTextureSprite = LoadSprite("designer/swatch");

    const PickerPanel colour = kit.AddPickerPanel("Paint_LayerColour", "Paint_Apply");
    // The opener's button shows this panel. ShowWhile would open it by itself whenever there is
    // something to paint, whereas this can do no more than close it.
    kit.HideUnless(colour.panel, working);
    paint->layerColorPicker = &colour.picker;
    paint->buttonCloseColor = {&colour.close};
    colour.close.clicked.Connect(ShowTruePaint(kit));
    const Ui buttons = panel.AddRow("Buttons");
    paint->buttonOpenColor = buttons.AddOpener("Paint_Colour", colour.panel).Grow();
    // Comes after the paint controller is stored in the kit, which AddDeepEdit reads. A map window
    // gets neither the button nor the flyout.
    if (kit.kind != PartWindowKind::Map) AddDeepEdit(kit, buttons);
}

void AddPicturePanel(const PanelKit& kit) {
    const Ui panel = kit.AddSwitchedPanel("Pictures");
    kit.ShowFor<IUseImportTexture>(panel.GetObject());

    auto* pictures = kit.controllers.importTexturesController = &kit.AddController<ImportTexturesController>();
    pictures->backUpController = kit.controllers.backUpController;
    pictures->toggle = panel.AddSwitch("Picture_Own", true);
    const Ui slots = panel.AddColumn("Slots");
    pictures->rectTransformMainPanel = &slots.GetRect();
    pictures->spawnPerent = &slots.GetObject();
    // The function is passed as a template, so a row is built for each slot when the controller
    // asks for one.
    pictures->rowTemplate = PictureSlotRow;
    pictures->failureNote = AddFailureNote(panel);
}

void PictureSlotRow(Object& object) {
    const Ui row = Ui(object).AsColumn().Spacing(0).Height(slotHeight);
    row.AddNote(Verbatim("")).Named("Title").Grow();
    const Ui file = row.AddRow("File");
    // File names are shown as they are written, even if they contain something that looks like
    // markup.
    file.AddReadout("Name").Grow()->style.rich = false;
    file.AddButton("Picture_Choose").Width(chooseWidth);
}

SelectIconeController& AddIconPicker(const Ui& column) {
    const Ui row = column.AddRow("Icon").Spacing(theme::margin);
    auto& picker = row.GetObject().Add<SelectIconeController>();
    picker.DefTexture = LoadTexture("designer/vehicle_icon");
    picker.preview = row.AddPicture("Preview").Size(iconSize.x, iconSize.y);
    const Ui words = row.AddColumn().Spacing(0).Justify(0.5f).Grow();
    words.AddLabel("Picture_Icon");
    picker.textNameTexture = words.AddReadout("Icon name");
    picker.textNameTexture->color = theme::quietText;
    picker.textNameTexture->style.rich = false;
    // The picker and this button both belong to the row, so the captured reference is not left
    // behind by a button that outlives it.
    row.AddButton("Picture_Choose", [&picker] { picker.OpenFileExplorer(); }).Width(chooseWidth);
    // Goes into the column, not the row, so that the message stands below the icon and has the
    // full width.
    picker.failureNote = AddFailureNote(column);
    return picker;
}

}  // namespace vorlis
