/*
 * Defines the panel controls: button, switch, two sliders, stick, lamp, readout and two gauges.
 * Each function gives the part its shape and pictures, adds the node that carries its value, and
 * hands that node the pieces it works on. The button, switch, sliders and stick draw everything
 * before they return early for the designer, so the player sees the same control there.
 * PanelSlider and Gauge return a definition instead of being one, which lets one body of code
 * serve two entries.
 */
#include "content/catalogue/families.h"
#include "content/templates/paint.h"
#include "core/widgets/joystick.h"
#include "engine/render/pictures.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "nodes/controls/bulb_node.h"
#include "nodes/controls/button_node.h"
#include "nodes/controls/led_display_node.h"
#include "nodes/controls/round_indicator_node.h"
#include "nodes/controls/simple_joystick_node.h"
#include "nodes/controls/simple_slider_node.h"
#include "nodes/controls/toggle_switch_node.h"
#include "parts/panel/ui_sprite_details.h"

// Only the world's form of a control has widgets. In the designer a press goes to the part's collider, which picks it.

namespace vorlis {
namespace {

constexpr Color steel = Color::Hex(0xc9d2dc);

/// A canvas in front of the part's pictures.
Object& AddFace(PartBuilder& part, Vector2 size) {
    return part.Effect("Face", [size](Object& face) {
        RectOf(face).SetSize(size);
        face.Add<Canvas>();
    });
}

// The image takes the size of its sprite, so the sprite has to be set first. It lets the pointer
// through, so that a press on a slot or a knob reaches the widget on the face.
Image& AddImage(Object& parent, const std::string& name, std::string_view picture, Color color = {}) {
    auto& image = parent.AddChild(name).Add<Image>();
    image.sprite = LoadSprite(picture);
    image.color = color;
    image.blocksPointer = false;
    image.GetRect().SetSize(image.sprite->Size());
    return image;
}

/// Makes a handle the one colour that the player can change.
void PaintHandle(PartBuilder& part, Image& handle) {
    part.Add<UiDetail_Img>().imageItemParts.emplace_back(handle);
}

// Adds the source to the part itself. Both callers do this after their check for the world, so a
// part in the designer carries no click.
ClickSound AddClick(PartBuilder& part, std::string_view clip) {
    auto& source = part.Add<AudioSource>();
    source.group = "Details";
    return {&source, LoadClip(clip)};
}

void PushButton(PartBuilder& part) {
    constexpr float diameter = 0.8f;
    part.Circle(diameter / 2).Icon("icons/button").Piece("panel/button_base");
    // The handlers below keep a reference to this renderer, which belongs to the same part as the
    // button that calls them.
    SpriteRenderer& cap = part.Tinted("panel/button_cap", paint::red);
    auto& node = part.Add<ButtonNode>();
    if (!part.InWorld()) return;

    node.click = AddClick(part, "controls/button");
    auto& button = AddFace(part, Vector2(diameter)).Add<Button>();
    button.pressed.Connect(node, &ButtonNode::ButtonDown);
    button.released.Connect(node, &ButtonNode::ButtonUp);
    // Only the sprite is swapped, so the cap keeps whatever colour it has been given.
    button.pressed.Connect([&cap] { cap.sprite = LoadSprite("panel/button_cap_pressed"); });
    button.released.Connect([&cap] { cap.sprite = LoadSprite("panel/button_cap"); });
}

void ToggleSwitch(PartBuilder& part) {
    const Vector2 size{0.44f, 0.8f};
    auto& node = part.Box(size).Add<ToggleSwitchNode>();
    node.objToggleOn = &part.Piece("panel/switch_on").GetObject();
    node.objToggleOff = &part.Piece("panel/switch_off").GetObject();
    // Comes after both objects are known, and before the early return, so that the designer's form
    // is put in the off state too.
    node.SetViewButton(false);
    if (!part.InWorld()) return;

    node.click = AddClick(part, "controls/switch");
    // A collider hears the first finger only; a widget hears any, and keeps the press from dragging the camera.
    AddFace(part, size).Add<Button>().pressed.Connect(node, &ToggleSwitchNode::OnPointerPress);
}

PartDefinition PanelSlider(Direction direction) {
    return [direction](PartBuilder& part) {
        const Vector2 size{0.56f, 1.8f};
        constexpr float travel = 1.44f;
        const bool upright = direction == Direction::Vertical;
        // The level slider only swaps the sides of its collider, to 1.8 by 0.56. Its face is still
        // laid out upright and then turned as a whole.
        part.Box(upright ? size : Vector2(size.y, size.x)).Icon(upright ? "icons/slider" : "icons/slider_level");

        Object& face = AddFace(part, size);
        if (!upright) face.GetTransform().SetLocalAngle(-90);
        AddImage(face, "Slot", "panel/slider_track");
        // The track is 1.44 long on a face of 1.8, which leaves 0.36 for the handle to stand out
        // at the ends.
        RectTransform& track = RectOf(face.AddChild("Track")).SetSize({size.x, travel});
        Image& handle = AddImage(track.GetObject(), "Handle", "panel/slider_handle", paint::amber);
        // Both anchors sit in the middle of the track's lower end, so the handle's place is
        // measured from there.
        handle.GetRect().SetAnchors({0.5f, 0}, {0.5f, 0});
        PaintHandle(part, handle);
        auto& node = part.Add<SimpleSliderNode>();
        if (!part.InWorld()) return;

        Slider& slider = face.Add<Slider>();
        // Vertical for the level slider as well: the slider works along the face's own axes, and
        // the face has been turned already. Passing the direction on would turn it twice.
        slider.direction = Direction::Vertical;
        slider.track = &track;
        slider.handle = &handle.GetRect();
        slider.face = &handle;
        node.mainSlider = &slider;
    };
}

void Stick(PartBuilder& part) {
    constexpr float diameter = 2.2f;
    constexpr float travel = 0.72f;
    Object& face = AddFace(part.Circle(diameter / 2).Icon("icons/stick"), Vector2(diameter));
    AddImage(face, "Base", "panel/stick_base");
    // Twice the travel, 2 * 0.72 = 1.44, so the knob can go 0.72 from the middle each way and its
    // centre stays within the face of 2.2.
    RectTransform& reach = RectOf(face.AddChild("Reach")).SetSize(Vector2(2 * travel));
    Image& knob = AddImage(reach.GetObject(), "Knob", "panel/stick_knob", steel);
    // The knob lets through what lies under it, and the arrows lie over it, so that no push hides a word.
    AddImage(face, "Marks", "panel/stick_marks");
    PaintHandle(part, knob);
    auto& node = part.Add<SimpleJoystickNode>();
    if (!part.InWorld()) return;

    auto& joystick = face.Add<FixedJoystick>();
    joystick.background = &reach;
    joystick.handle = &knob.GetRect();
    joystick.face = &knob;
    node.joystick = &joystick;
}

void Lamp(PartBuilder& part) {
    part.Circle(0.16f).Icon("icons/lamp").Piece("panel/lamp_bezel");
    SpriteRenderer& glass = part.Tinted("panel/lamp_glass", paint::green);
    // Each lamp gets a material of its own, so a change to the glow of one does not show on
    // another. In the designer the glass keeps its plain material.
    if (part.InWorld()) glass.material = std::make_shared<Material>("glow");
    part.Add<BulbNode>().spriteRenderer = &glass;
}

void ReadOut(PartBuilder& part) {
    // The part of the bezel that the digits may fill, 1.62 of its 1.9. The node gets the same
    // width as its limit, so the two must change together.
    const Vector2 window{1.62f, 0.3f};
    part.Picture("panel/readout_bezel").Box({1.9f, 0.44f}).Icon("icons/readout").NeverMirrored();
    auto& digits = AddFace(part, window).Add<Text>("0", TextStyle{.font = Font::Bold, .fontSize = 0.21f});
    digits.color = paint::green;
    digits.blocksPointer = false;

    auto& node = part.Add<LEDdisplayNode>();
    node.textLabel = &digits;
    node.textMaxWidth = window.x;
}

PartDefinition Gauge(std::string_view dial, std::string_view icon) {
    // The two views are captured, not the texts behind them, so a caller must pass text that
    // outlives the catalogue, as string literals do.
    return [dial, icon](PartBuilder& part) {
        constexpr float halfScale = 135;  // degrees on either side of straight up
        part.Circle(0.7f).Icon(icon).Piece(dial);
        Transform& needle = part.Tinted("panel/gauge_needle", paint::amber).GetTransform();
        needle.SetLocalAngle(halfScale);
        part.Piece("panel/gauge_cap");

        auto& node = part.Add<RoundIndicatorNode>();
        node.arrowTransform = &needle;
        // The scale spans 2 * 135 = 270 degrees and leaves the lowest quarter of the dial free.
        node.SetScale(-halfScale, halfScale);
    };
}

}  // namespace

void AddControlParts(CatalogueBuilder& catalogue) {
    catalogue.Panel("Button", TypeUiDetail::Button, PushButton);
    catalogue.Panel("Switch", TypeUiDetail::Button, ToggleSwitch);
    catalogue.Panel("Slider", TypeUiDetail::Input, PanelSlider(Direction::Vertical));
    catalogue.Panel("SliderLevel", TypeUiDetail::Input, PanelSlider(Direction::Horizontal));
    catalogue.Panel("Stick", TypeUiDetail::Input, Stick);
    catalogue.Panel("Lamp", TypeUiDetail::Active, Lamp);
    catalogue.Panel("Readout", TypeUiDetail::Value, ReadOut);
    catalogue.Panel("Gauge", TypeUiDetail::Value, Gauge("panel/gauge_dial", "icons/gauge"));
    catalogue.Panel("GaugeRedBand", TypeUiDetail::Value, Gauge("panel/gauge_dial_red", "icons/gauge_red"));
}

}  // namespace vorlis
