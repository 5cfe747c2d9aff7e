/*
 * Builds the panels that just the map designer has: those for a selected part, and the one for the
 * sky, the light and the ambient sound. The pattern is the same throughout: a controller is added,
 * its widgets are made and stored in its fields, and changes in them call it back. Panels that
 * begin hidden are handed over as `objWindow`, or tied to a switch or a condition that shows them.
 * `PanelKit` supplies the places to build in and the `controllers` record through which the rest
 * of the window finds the new controllers.
 */
#include "content/scenes/panel_kit.h"
#include "content/scenes/tool_panels.h"
#include "content/templates/map_environment.h"
#include "designers/map/map_part_panels.h"
#include "designers/map/select_audio_ambient_controller.h"
#include "designers/map/sky_edit_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/render/light_2d.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

constexpr float ambienceVolume = 0.6f;

/// A field under its label, for a row of two. Every change goes to the controller.
template <class Controller>
InputField* AddNumber(const Ui& row, const Caption& caption, const Controller& controller) {
    // The text of the caption serves three times: as the label, as the field's name and, with "
    // column" added, as the name of the column.
    const Ui column = row.AddColumn(caption.text + " column").Spacing(theme::gap / 4).Grow();
    // A label on two lines would push its field below the one beside it.
    column.AddNote(caption).Named("Label")->style.wraps = false;
    // With no least size, the fields of a row can shrink to share its width.
    InputField* field = column.AddField(caption.text).MinSize(0, 0);
    // The new text is ignored, as the controller holds the fields and can read them itself. The
    // reference is kept in the handler, so the controller must live as long as the field.
    field->changed.Connect([&controller](const std::string&) { controller.InputFieldChanged(); });
    return field;
}

void AddGroundPanel(const PanelKit& kit) {
    const Ui panel = kit.AddSwitchedPanel("Ground shape");
    kit.ShowFor<ICanChangeChunkGenerator>(panel.GetObject());
    auto& shape = kit.AddController<EditChanckGeneratorController>();
    auto& depth = kit.AddController<ChanckGeneratorEditBottomLengthController>();
    kit.controllers.editChanckGeneratorController = &shape;
    kit.controllers.chanckGeneratorEditBottomLengthController = &depth;
    // One switch serves both controllers, and each has its own `objWindow` to go with it.
    shape.toggleActive = depth.toggleActive = panel.AddSwitch("Map_Ground", true);

    const Ui fields = panel.AddColumn("Fields").Padding({.bottom = theme::gap}).Hidden();
    shape.objWindow = &fields.GetObject();
    const Ui first = fields.AddRow();
    shape.InputFieldSeed = AddNumber(first, "Map_Seed", shape);
    shape.InputFieldJump = AddNumber(first, "Map_Jump", shape);
    shape.InputFieldDownClamp = AddNumber(first, "Map_DownClamp", shape);
    fields.AddNote("Map_GroundHelp");
    const Ui second = fields.AddRow();
    shape.InputFieldFill = AddNumber(second, "Map_Fill", shape);
    const Ui bottom = second.AddRow("Bottom").Grow().Hidden();
    // This row lies within `fields`, so the depth shows only while both are active: hiding the
    // shape's fields hides it too.
    depth.objWindow = &bottom.GetObject();
    depth.InputFieldBottomLength = AddNumber(bottom, "Map_BottomLength", depth);
}

void AddParallaxPanel(const PanelKit& kit) {
    const Ui panel = kit.stack.AddPanel("Parallax").Hidden();
    auto& parallax = kit.AddController<ParallaxEffectController>();
    kit.controllers.parallaxEffectController = &parallax;
    // Nothing here ties the panel to a kind of part, so showing it is up to the controller.
    parallax.objWindow = &panel.GetObject();
    panel.AddNote("Map_Parallax");
    const Ui row = panel.AddRow();
    parallax.InputFieldX = AddNumber(row, "Map_ParallaxX", parallax);
    parallax.InputFieldY = AddNumber(row, "Map_ParallaxY", parallax);
}

/// A swatch over its name, which opens the picker under that name.
std::pair<Button*, Image*> AddSkySwatch(const Ui& row, const Caption& caption, const PickerPanel& colour) {
    const Ui column = row.AddColumn(caption.text + " column").Spacing(theme::gap / 2).Grow();
    Button* swatch = column.AddSwatch(caption.text, Color::White());
    Text& label = column.AddNote(caption).Named("Label");
    label.style.wraps = false;
    label.style.horizontal = HorizontalAlign::Centre;
    // The picker is shared by four swatches, so it takes the pressed one's name before it opens.
    // `colour` is copied because the caller's is a local, and `label` is held by reference because
    // it belongs to the scene. The picker's first child has to be its title.
    swatch->clicked.Connect([colour, &label] {
        colour.panel.Child(0).Require<Text>().SetText(label.GetText());
        colour.panel.SetActive(true);
    });
    // The button and the image that shows its colour are on one object, and the controller needs
    // both.
    return {swatch, &swatch->GetObject().Require<Image>()};
}

void AddSkyEditor(const PanelKit& kit, const Ui& panel) {
    auto& sky = kit.root.Add<SkyEditController>();
    sky.skySpriteRenderer = &kit.root.AddChild("Sky", SkyTemplate).Require<SpriteRenderer>();
    sky.globalLight = &kit.root.AddChild("Global light", GlobalLightTemplate).Require<Light2D>();

    const PickerPanel colour = kit.AddPickerPanel("Map_SkyColour", "Map_Done");
    // The picker is a panel apart from the surroundings, so closing those would otherwise leave it
    // open with nothing to colour.
    kit.HideUnless(colour.panel, [&object = panel.GetObject()] { return object.IsActive(); });
    sky.colorPicker = &colour.picker;
    // The handler drops the colour it is given, since the controller has the picker itself.
    colour.picker.changed.Connect([&sky](Color) { sky.ApplyColorForItemPicker(); });

    const Ui swatches = panel.AddRow("Swatches");
    // Each `std::tie` unpacks the pair into two fields of the controller, and the two must belong
    // to the same colour.
    std::tie(sky.buttonPickerColorUp, sky.colorUp) = AddSkySwatch(swatches, "Map_SkyUp", colour);
    std::tie(sky.buttonPickerColorFone, sky.colorFone) = AddSkySwatch(swatches, "Map_SkyMiddle", colour);
    std::tie(sky.buttonPickerColorDown, sky.colorDown) = AddSkySwatch(swatches, "Map_SkyDown", colour);
    std::tie(sky.buttonPickerColorLight, sky.colorLight) = AddSkySwatch(swatches, "Map_Light", colour);
    sky.sliderUp = panel.AddLabelled("Map_ReachUp").AddSlider("Map_ReachUp");
    sky.sliderDown = panel.AddLabelled("Map_ReachDown").AddSlider("Map_ReachDown");
    for (Slider* slider : {sky.sliderUp, sky.sliderDown}) slider->changed.Connect([&sky](float) { sky.UpdateView(); });
}

}  // namespace

void AddMapPartPanels(const PanelKit& kit) {
    // A pointer to the component, so the handler below can copy it and still use it after this
    // function has returned.
    auto* order = &kit.AddController<ForegroundSortingOrderController>();
    kit.controllers.foregroundSortingOrderController = order;
    // Hidden at first: the controller holds the switch and decides when the selected part calls
    // for it.
    order->toggleForegroundStatus = kit.selectionPanel.AddSwitch("Map_Foreground").Hidden();
    order->toggleForegroundStatus->changed.Connect([order](bool on) { order->ChangeValue(on); });
    AddGroundPanel(kit);
    AddParallaxPanel(kit);
}

void AddSurroundingsPanel(const PanelKit& kit) {
    const Ui panel = kit.corner.AddPanel("Surroundings").Width(PartWindow::stackWidth).Hidden();
    // The latch passes its state straight to the panel: on shows it, off hides it.
    kit.viewTools.AddLatch("Map_Surroundings")->changed.Connect(panel.GetObject(), &Object::SetActive);
    AddSkyEditor(kit, panel);

    auto* ambience = kit.controllers.selectAudioAmbientController = &kit.root.Add<SelectAudioAmbientController>();
    ambience->dropdown = panel.AddLabelled("Map_Ambience").AddDropdown("Map_Ambience");
    // The source gets a group and a volume but no clip, so it has nothing to play until it is
    // given one.
    ambience->audioAmbientSource = &kit.root.Add<AudioSource>();
    ambience->audioAmbientSource->group = "Ambient";
    ambience->audioAmbientSource->volume = ambienceVolume;
}

}  // namespace vorlis
