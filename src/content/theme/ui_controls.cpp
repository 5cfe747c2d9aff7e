/*
 * Builds the themed controls from child objects, painted images and engine components, then joins
 * them with callbacks. The Add methods make a child and fit it out, while the As methods do so to
 * the handle's own object, which suits templates. A `Ui` is a short-lived handle, so callbacks
 * hold references to the objects and components behind it, and these must outlive the callbacks.
 * Lengths given to the placing calls are scaled there; outline widths and shadows go straight into
 * an image, so they are multiplied by `Unit()` here.
 */
#include "content/theme/ui.h"
#include "core/audio/simple_audio_manager.h"
#include "core/widgets/color_picker_copy_past.h"
#include "core/widgets/lit_while.h"
#include "core/widgets/smart_slider.h"

namespace vorlis {
namespace {

constexpr float fullRadius = 1000;  ///< a radius that makes a pill of anything
constexpr float buttonWidth = 80;
constexpr float controlWidth = 120;
constexpr float textInset = 12;
constexpr float textAreaHeight = 96;
constexpr float listShadow = 20;
constexpr float tileHeight = 104;

constexpr float switchWidth = 44;
constexpr float switchHeight = 24;
constexpr float knobInset = 3;

constexpr float handleSize = 20;
constexpr float trackHeight = 6;
constexpr float rampHeight = 14;
constexpr float padHeight = 128;

void PlayClick() {
    SimpleAudioManager::PlayAudio(theme::clickSound);
}

// The width is stored as given, so callers scale it by the unit themselves.
void Outline(Image& image, Color color, float width) {
    image.borderColor = color;
    image.borderWidth = width;
}

/// A latch is lit in the accent colour; unlit, it looks like any other button.
constexpr LatchLook latchLook{theme::accent, theme::panel, theme::raised, theme::text};

/// Lights a toggle as a latch while it is on.
void LightUp(Toggle& toggle) {
    // The capture binds the toggle's object, not a local, so the look stays valid after this
    // returns for as long as that object lives.
    toggle.SetLook([&object = toggle.GetObject()](bool on) { latchLook.Show(object, on); });
    toggle.clicked.Connect(PlayClick);
}

/// Draws a switch in `track` and has it follow the toggle.
void ShowAsSwitch(Toggle& toggle, const Ui& track) {
    // The empty margin replaces the default of 16, which would hold the track off the edge.
    // `Spot::Right` is 5, so the pivot is (5 % 3, 5 / 3) / 2 = (1, 0.5): at the right, halfway up.
    Image& ground = track.AddBox("Track", theme::line).Size(switchWidth, switchHeight).Pin(Spot::Right, {});
    const Placed<Image> knob = Ui(ground.GetObject(), track.Unit()).AddBox("Knob", theme::text);
    // 24 - 2 * 3 = 18 pixels across, which leaves 3 all round and 44 - 18 - 6 = 20 for the knob to
    // travel.
    knob.Size(switchHeight - 2 * knobInset, switchHeight - 2 * knobInset);
    ground.radius = knob->radius = fullRadius;
    toggle.face = &ground;
    // The knob's handle is copied into the look, since the local one ends with this function.
    // Pinning it again moves it, as its pivot changes between (0, 0.5) and (1, 0.5).
    toggle.SetLook([&ground, knob](bool on) {
        ground.color = on ? theme::accent : theme::line;
        knob.Pin(on ? Spot::Right : Spot::Left, Insets::All(knobInset));
    });
    toggle.clicked.Connect(PlayClick);
}

// Gives seven stops, at hues 0, 1/6 and so on to 1, so the ramp begins and ends in the same red.
// Between neighbouring sixths only one colour channel changes, so a straight blend of the stops
// meets the true hues.
std::vector<Color> Rainbow() {
    constexpr int sixths = 6;
    std::vector<Color> stops;
    for (int i = 0; i <= sixths; ++i) stops.push_back(ColorFromHsv({static_cast<float>(i) / sixths, 1, 1}));
    return stops;
}

}  // namespace

Placed<Button> Ui::AddButton(const Caption& caption, Action action, Emphasis emphasis) const {
    const Placed<Button> button = Child(caption.text).AsButton(caption, emphasis);
    // An empty action is left out, because calling an empty `std::function` throws.
    if (action) button->clicked.Connect(std::move(action));
    return button;
}

Placed<Button> Ui::AddSwatch(std::string name, Color color) const {
    const Placed<Image> swatch = AddBox(std::move(name), color);
    // The minimum width equals the height, so a swatch with no other width is still at least 40 by
    // 40.
    swatch.Height(theme::controlHeight).MinSize(theme::controlHeight, 0);
    Outline(swatch, theme::line, 2 * Unit());
    auto& button = swatch.GetObject().Add<Button>();
    button.clicked.Connect(PlayClick);
    return Wrap(button);
}

Placed<Button> Ui::AddOpener(const Caption& caption, Object& opened) const {
    const Placed<Button> button = AddButton(caption, [&opened] { opened.SetActive(true); });
    // The light is worked out by asking `opened` for its state, not by counting clicks, so code
    // that hides the object need not tell the button.
    button.GetObject().Add<LitWhile>(latchLook, [&opened] { return opened.IsActive(); });
    return button;
}

Placed<Toggle> Ui::AddLatch(const Caption& caption) const {
    const Ui latch = Child(caption.text);
    // The button is dressed in the unlit colours because a new latch starts off; `LightUp` hands
    // later changes to the same `latchLook`.
    latch.DressButton(caption, latchLook.unlit, latchLook.unlitInk);
    auto& toggle = latch.inner->Add<Toggle>();
    LightUp(toggle);
    return Wrap(toggle);
}

Placed<Toggle> Ui::AddTab(const Caption& caption, Object* page) const {
    const Placed<Toggle> tab = AddLatch(caption);
    tab->exclusive = true;
    if (page) {
        // The page starts hidden to match its unlit tab, and from then on `changed` passes the
        // tab's state to `SetActive`. To open with a page showing, a caller has to light its tab
        // in a way that raises `changed`.
        page->SetActive(false);
        tab->changed.Connect(*page, &Object::SetActive);
    }
    return tab;
}

Placed<Toggle> Ui::AddSwitch(const Caption& caption, bool on) const {
    const Ui row = AddLabelled(caption).Named(caption.text).Height(theme::controlHeight);
    // The toggle sits on the whole row, label included, and not on the drawn switch.
    auto& toggle = row.inner->Add<Toggle>();
    ShowAsSwitch(toggle, row.Child("Switch").Width(switchWidth));
    // Comes after `ShowAsSwitch`, so the look is already in place when the starting state is set.
    toggle.SetOnSilently(on);
    return Wrap(toggle);
}

Placed<Toggle> Ui::AddBareSwitch(std::string name) const {
    // The object is as tall as other controls, 40, while the track drawn in it is 24, which leaves
    // 8 above and below.
    const Ui place = Child(std::move(name)).Size(switchWidth, theme::controlHeight);
    auto& toggle = place.inner->Add<Toggle>();
    ShowAsSwitch(toggle, place);
    return Wrap(toggle);
}

Placed<Slider> Ui::AddSlider(std::string name, float min, float max) const {
    const Ui place = WideChild(std::move(name), controlWidth);
    auto& slider = place.inner->Add<Slider>();
    // The range goes in before `AddHandleTo`, which sets the first value.
    slider.minValue = min;
    slider.maxValue = max;

    // The track stops 10 pixels short at both sides, half a handle, so a handle centred on either
    // end stays within the control.
    const Ui track = place.Child("Track").Fill(Insets::Sides(handleSize / 2, 0)).Height(trackHeight);
    track.Paint(theme::line, fullRadius);
    const Ui fill = track.Child("Fill");
    fill.Paint(theme::accent, fullRadius);
    slider.fill = &fill.GetRect();
    return Wrap(track.AddHandleTo(slider));
}

Placed<InputField> Ui::AddField(std::string name, const Caption& placeholder) const {
    const Ui place = WideChild(std::move(name), controlWidth);
    Outline(place.Paint(theme::sunken, theme::radius), theme::line, Unit());
    auto& field = place.inner->Add<InputField>();
    field.highlights = false;
    field.caretColor = theme::accent;

    const Insets inset = Insets::Sides(textInset, theme::gap);
    const Placed<Text> label = place.AddReadout("Text").Fill(inset);
    // Other labels shrink to fit, but typed text keeps its size and is clipped at the edge of its
    // rectangle, with no ellipsis.
    label->style.smallestScale = 1;
    label->style.ellipsis = false;
    label.GetRect().clips = true;
    field.label = label;

    // Shares the inset of the typed text, so the hint stands where the text will. `Named` replaces
    // the name that the label takes from its caption.
    const Placed<Text> hint = place.AddLabel(placeholder).Named("Placeholder").Fill(inset);
    hint->color = theme::quietText.WithAlpha(0.7f);
    field.placeholder = &hint.GetObject();

    // A clear box over the whole field, whose accent outline is twice as wide as the field's own.
    // It starts hidden and is handed to the field as its focus mark.
    const Placed<Image> mark = place.AddBox("Focus", Color::Clear()).Fill().Hidden();
    Outline(mark, theme::accent, 2 * Unit());
    field.focusMark = &mark.GetObject();
    return Wrap(field);
}

Placed<InputField> Ui::AddTextArea(std::string name, const Caption& placeholder) const {
    const Placed<InputField> area = AddField(std::move(name), placeholder).Height(textAreaHeight);
    area->multiline = true;
    // Reaches both the typed text and the placeholder, so the two wrap and start at the top alike.
    for (Text* text : area.GetObject().GetAllInChildren<Text>()) {
        text->style.wraps = true;
        text->style.vertical = VerticalAlign::Top;
    }
    return area;
}

Placed<Dropdown> Ui::AddDropdown(std::string name) const {
    const Ui place = WideChild(std::move(name), controlWidth);
    place.Paint(theme::raised, theme::radius);
    place.LineUp(Direction::Horizontal, theme::gap, Insets::Sides(textInset, 0));
    auto& dropdown = place.inner->Add<Dropdown>();
    // The caption takes the room left in the row, which pushes the arrow to the right end.
    dropdown.caption = place.AddReadout("Caption").Grow();
    place.AddLabel(Verbatim("▾")).Named("Arrow")->color = theme::quietText;

    // The templates run later, when this handle may be gone, so they copy the unit instead of
    // capturing `this`.
    dropdown.listTemplate = [unit = Unit()](Object& object) {
        const Ui frame(object, unit);
        // Has to come first: the lines below look up the list and the image on this object.
        frame.AsScroll(Direction::Vertical, theme::raised);
        Ui(frame.List().content->GetObject(), unit).Spacing(0);
        Outline(object.Require<Image>(), theme::line, unit);
        object.Require<Image>().shadow = listShadow * unit;
    };
    dropdown.rowTemplate = [unit = Unit()](Object& object) { Ui(object, unit).AsOption(); };
    return Wrap(dropdown);
}

Placed<SmartSlider> Ui::AddSmartSlider(const Caption& caption) const {
    const Ui column = AddColumn(caption.text).Spacing(0);
    auto& smartSlider = column.inner->Add<SmartSlider>();
    smartSlider.inputField = column.AddLabelled(caption).AddField("Number");
    // `smartSlider` is a reference, so `[&]` captures the component it refers to and not a local
    // that ends with this function.
    smartSlider.inputField->editEnded.Connect([&](const std::string&) { smartSlider.ValidationInputFieldCheck(); });
    smartSlider.slider = column.AddSlider("Jog", -1, 1);
    smartSlider.slider->restValue = 0;
    // Set before `changed` is connected, so building the control does not call
    // `OnSliderValueChanged`. Rest lies in the middle of -1 to 1, so the slider can be pushed
    // either way.
    smartSlider.slider->SetValueSilently(0);
    smartSlider.slider->changed.Connect([&](float) { smartSlider.OnSliderValueChanged(); });
    return Wrap(smartSlider);
}

Placed<ColorPicker> Ui::AddColorPicker(std::string name) const {
    const Ui column = AddColumn(std::move(name));
    // The lambda captures locals by reference and adds the picker that the return statement looks
    // up, so it has to run before `Assemble` returns.
    inner->GetScene().Assemble([&] {
        auto& picker = column.inner->Add<ColorPicker>();
        const Ui square = column.Child("Shade").Height(padHeight);
        picker.saturationRamp = &square.inner->Add<ColorRamp>();
        // A second ramp on the same object, from black to clear: it darkens the square towards one
        // end and leaves the other end as the first ramp has it.
        auto& darkening = square.inner->Add<ColorRamp>();
        darkening.direction = Direction::Vertical;
        darkening.stops = {Color::Black(), Color::Clear()};
        picker.pad = &square.inner->Add<Pad>();
        picker.pad->highlights = false;
        const Ui ring = square.Child("Handle").Size(rampHeight, rampHeight);
        Outline(ring.Paint(Color::Clear(), fullRadius), Color::White(), 2 * Unit());
        picker.pad->handle = &ring.GetRect();

        const Ui sliders = column.AddColumn("Sliders").Spacing(0);
        // Receives the ramp that `AddRampSlider` makes. The rainbow is filled in once here and the
        // picker gets no pointer to it, whereas it does keep the opacity ramp.
        ColorRamp* hues = nullptr;
        picker.hueSlider = &sliders.AddRampSlider("ColorHue", hues);
        hues->stops = Rainbow();
        picker.opacitySlider = &sliders.AddRampSlider("ColorOpacity", picker.opacityRamp);

        const Ui value = column.AddRow();
        picker.preview = value.AddBox("Preview", Color::White()).Width(2 * theme::controlHeight);
        Outline(*picker.preview, theme::line, Unit());
        picker.hexField = value.AddField("Hex");

        auto& clipboard = column.inner->Add<ColorPickerCopyPast>();
        clipboard.colorPicker = &picker;
        const Ui buttons = column.AddRow();
        buttons.AddButton("ColorCopy", [&clipboard] { clipboard.Copy(); }).Grow();
        buttons.AddButton("ColorPaste", [&clipboard] { clipboard.Past(); }).Grow();
    });
    return Wrap(column.inner->Require<ColorPicker>());
}

Placed<Button> Ui::AsButton(const Caption& caption, Emphasis emphasis) const {
    const bool accented = emphasis == Emphasis::Accent;
    // Accent gives dark ink on the bright ground; Danger and Normal both keep the light text
    // colour.
    const Color ground = accented ? theme::accent : emphasis == Emphasis::Danger ? theme::danger : theme::raised;
    DressButton(caption, ground, accented ? theme::panel : theme::text);
    auto& button = inner->Add<Button>();
    button.clicked.Connect(PlayClick);
    return Wrap(button);
}

Placed<Button> Ui::AsListRow() const {
    Height(theme::controlHeight).Paint(theme::raised, theme::radius);
    LineUp(Direction::Horizontal, theme::gap, Insets::Sides(textInset, theme::gap / 2));
    // 40 - 8 = 32 wide. The row's padding of 4 above and below leaves 32 of height too, so the
    // picture's place is square.
    AddPicture("Picture").Width(theme::controlHeight - theme::gap);
    AddReadout("Label").Grow();
    return Wrap(inner->Add<Button>());
}

Placed<Button> Ui::AsTile() const {
    Height(tileHeight).Paint(theme::raised, theme::radius);
    LineUp(Direction::Vertical, theme::gap / 2, Insets::All(theme::gap));
    // Of the 104 pixels, padding takes 16 and the gap 4, so picture and label share 84. The
    // picture takes what the label leaves, so a label that wraps to more lines makes it smaller.
    AddPicture("Picture").Grow();
    const Placed<Text> label = AddNote(Verbatim("")).Named("Label");
    label->color = theme::text;
    label->style.horizontal = HorizontalAlign::Centre;
    return Wrap(inner->Add<Button>());
}

// Gives only the looks; the caller adds the `Button` or `Toggle`. The label must stay the first
// child made here, since it is promised as child 0.
Text& Ui::DressButton(const Caption& caption, Color ground, Color ink) const {
    Height(theme::controlHeight).MinSize(buttonWidth, 0).Paint(ground, theme::radius);
    LineUp(Direction::Horizontal, theme::gap, Insets::Sides(textInset, 0));
    Text& label = Child("Label").Grow().Write(caption, Font::Bold, theme::textSize, ink);
    label.style.horizontal = HorizontalAlign::Centre;
    return label;
}

// Called on the track, which becomes the handle's parent and the rectangle the slider measures by.
Slider& Ui::AddHandleTo(Slider& slider) const {
    const Ui handle = Child("Handle").Size(handleSize, handleSize);
    Image& knob = handle.Paint(theme::text, fullRadius);
    knob.shadow = theme::gap * Unit();
    slider.face = &knob;
    slider.track = &GetRect();
    slider.handle = &handle.GetRect();
    // Comes last, once the slider knows its track and handle, and raises no `changed`.
    slider.SetValueSilently(0);
    return slider;
}

Slider& Ui::AddRampSlider(std::string name, ColorRamp*& ramp) const {
    const Ui row = AddRow(name + " row");
    // The name serves as the label's localisation key as well as the slider's name. It is copied
    // here because the next line moves it away.
    row.AddNote(name).Named("Label").Grow()->style.wraps = false;
    // With shares of 2 and 1, the slider takes two parts of the room left to the label's one.
    const Ui place = row.WideChild(std::move(name), controlWidth).Grow(2);
    const Ui track = place.Child("Track").Fill(Insets::Sides(handleSize / 2, 0)).Height(rampHeight);
    track.Paint(theme::line, 0);
    ramp = &track.inner->Add<ColorRamp>();
    return track.AddHandleTo(place.inner->Add<Slider>());
}

void Ui::AsOption() const {
    Height(theme::controlHeight).Paint(theme::raised, theme::radius);
    LineUp(Direction::Horizontal, 0, Insets::Sides(theme::gap, 0));
    AddReadout("Label").Grow();
    // An option is a toggle, so it is lit like a latch while it is on, and it clicks.
    LightUp(inner->Add<Toggle>());
}

}  // namespace vorlis
