#pragma once

#include <functional>
#include <string>
#include <utility>

#include "content/theme/placement.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace vorlis {

class SimpleTextsLocalizatorController;
class SmartSlider;

/// What a label says: a localisation key, or `Verbatim(text)`. It also names the object that shows it.
struct Caption {
    std::string text;
    bool isKey = true;

    Caption(const char* key) : text(key) {}
    Caption(std::string key) : text(std::move(key)) {}
};

inline Caption Verbatim(std::string text) {
    Caption caption(std::move(text));
    caption.isKey = false;
    return caption;
}

/// The controller that relabels every caption given by key in this scene.
SimpleTextsLocalizatorController& CaptionsOf(Scene& scene);

enum class Emphasis { Normal, Accent, Danger };

/// A place in the interface, to which themed panels and controls are added. It is a cheap handle:
///
///     Ui panel = Ui::OnScreen(scene).AddPanel("Engine").Width(280).Pin(Spot::TopRight);
///     panel.AddHeading("EngineTitle");
///     controller.toggleLock = panel.AddSwitch("Lock");
///     controller.sliderPower = panel.AddLabelled("Power").AddSlider("Power");
///     panel.AddButton("Close", [&] { controller.Close(); });
///
/// Panels, rows and columns line up what is added to them and take its size; a hidden child takes no room. What is
/// added straight to a screen or a group is placed with `Pin`, `Dock` or `Fill`. Labels shrink rather than overflow.
class Ui : public Placeable<Ui> {
public:
    using Action = std::function<void()>;

    /// Adds to an existing object. In the world, `unit` is how long a pixel of the theme is there.
    explicit Ui(Object& object, float unit = 1) : Placeable(object, unit), inner(&object) {}

    /// A new canvas that covers the screen.
    static Ui OnScreen(Scene& scene, std::string name = "Interface", int order = 0, float unit = 1);
    /// How much room such a canvas has, in pixels of the theme: at least `theme::screenRoom`, more on a wider screen.
    static Vector2 ScreenRoom();

    /// Where children go: the object itself, except for a scroll list or a dialog.
    Object& Content() const { return *inner; }
    /// The list that `AddScroll` made.
    ScrollList& List() const { return GetObject().Require<ScrollList>(); }

    /// These change how it lines up its children.
    Ui Spacing(float length) const;
    Ui Padding(Insets room) const;
    /// 0 puts them at the start, 0.5 in the middle and 1 at the end.
    Ui Justify(float share) const;
    /// The same across the line.
    Ui Align(float share) const;

    /// Gives a panel the shadow of something that lies over the rest.
    Ui Floating() const;

    /// Covers its parent and draws nothing: for things that are shown and hidden together.
    Ui AddGroup(std::string name) const;
    Ui AddRow(std::string name = "Row") const;
    Ui AddColumn(std::string name = "Column") const;
    /// With no `columns`, as many as fit.
    Ui AddGrid(std::string name, Vector2 cellSize, int columns = 0) const;
    /// A column on a dark ground.
    Ui AddPanel(std::string name) const;
    /// A row on a dark ground.
    Ui AddBar(std::string name) const;
    /// A row or column on a dark ground with square corners, to dock at an edge of the screen.
    Ui AddStrip(std::string name, Direction direction = Direction::Horizontal) const;
    /// A column or row that scrolls when it has too little room. Give it `Grow`, `Height` or `MaxHeight`.
    Ui AddScroll(std::string name, Direction direction = Direction::Vertical) const;
    /// A titled panel in the middle of a veil that blocks all behind it. It starts hidden.
    Ui AddDialog(const Caption& title, float width) const;
    /// A row that starts with a label, for a slider, field or dropdown.
    Ui AddLabelled(const Caption& caption) const;

    /// Takes up what room is left in a row or column.
    void AddSpacer() const;
    void AddLine() const;

    Placed<Text> AddHeading(const Caption& caption) const;
    Placed<Text> AddLabel(const Caption& caption) const;
    /// Small, quiet and wrapping.
    Placed<Text> AddNote(const Caption& caption) const;
    /// An empty label for a controller to fill.
    Placed<Text> AddReadout(std::string name) const;
    /// The same for a text of several lines, which wraps.
    Placed<Text> AddParagraph(std::string name) const;

    /// Shows nothing until it is given a sprite.
    Placed<Image> AddPicture(std::string name) const;
    /// A rounded patch of colour.
    Placed<Image> AddBox(std::string name, Color color) const;

    Placed<Button> AddButton(const Caption& caption, Action action = {}, Emphasis emphasis = Emphasis::Normal) const;
    /// A button whose `Image` shows a colour.
    Placed<Button> AddSwatch(std::string name, Color color) const;
    /// A button that shows `opened`, and is lit as a latch while it is shown, whatever hides it.
    Placed<Button> AddOpener(const Caption& caption, Object& opened) const;
    /// A button that stays lit until it is clicked again.
    Placed<Toggle> AddLatch(const Caption& caption) const;
    /// A latch that puts out the other tabs of its parent, and shows `page`, if any, while it is lit.
    Placed<Toggle> AddTab(const Caption& caption, Object* page = nullptr) const;
    /// A label with a switch at the right.
    Placed<Toggle> AddSwitch(const Caption& caption, bool on = false) const;
    /// The switch alone.
    Placed<Toggle> AddBareSwitch(std::string name) const;

    Placed<Slider> AddSlider(std::string name, float min = 0, float max = 1) const;
    Placed<InputField> AddField(std::string name, const Caption& placeholder = Verbatim("")) const;
    Placed<InputField> AddTextArea(std::string name, const Caption& placeholder = Verbatim("")) const;
    Placed<Dropdown> AddDropdown(std::string name) const;
    /// A label and a number field over a jog slider.
    Placed<SmartSlider> AddSmartSlider(const Caption& caption) const;
    /// With its Copy and Paste buttons.
    Placed<ColorPicker> AddColorPicker(std::string name) const;

    // These make the object itself the control, for a template.
    Ui AsColumn() const;
    Ui AsRow() const;
    Ui AsPanel() const;
    /// Child 0 is the label.
    Placed<Button> AsButton(const Caption& caption, Emphasis emphasis = Emphasis::Normal) const;
    /// A silent button: child 0 is a picture, child 1 the label beside it.
    Placed<Button> AsListRow() const;
    /// A silent button: child 0 is a picture, child 1 the label under it.
    Placed<Button> AsTile() const;

private:
    Ui Child(std::string name) const;
    /// A child with no width of its own, which takes what a row has left.
    Ui WideChild(std::string name, float minWidth) const;
    LinearLayout& LineUp(Direction direction, float spacing, Insets padding = {}) const;
    Image& Paint(Color color, float radius) const;
    Text& Write(const Caption& caption, Font font, float size, Color color) const;
    Text& DressButton(const Caption& caption, Color ground, Color ink) const;
    Slider& AddHandleTo(Slider& slider) const;
    Slider& AddRampSlider(std::string name, ColorRamp*& ramp) const;
    void AsScroll(Direction direction, Color ground) const;
    void AsOption() const;

    template <class T>
    Placed<T> Wrap(T& component) const {
        return {component, Unit()};
    }

    Object* inner;
};

}  // namespace vorlis
