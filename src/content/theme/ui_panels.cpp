/*
 * Builds interface panels as a tree of scene objects through chained calls on a light handle. Each
 * Add method makes its object through Child, which passes the unit down, and then gives it a
 * layout, an image or text through helpers such as LineUp, Paint and Write. Lengths are given in
 * theme units and multiplied by the unit just before they reach a component. New children and
 * layout settings go to inner, which for a scroll or a dialog is an object deeper down than the
 * one the handle was made for. Captions that are localisation keys are also listed with the
 * scene's controller.
 */
#include "content/theme/ui.h"
#include "core/localization/localization_manager.h"
#include "core/localization/text_localizators.h"
#include "engine/ui/canvas.h"

namespace vorlis {
namespace {

constexpr float panelRadius = 12;
constexpr float floatingShadow = 32;
constexpr float scrollBarWidth = 4;
// The share of its size to which text may shrink: a size of 20 goes down to 14.
constexpr float smallestTextScale = 0.7f;

// Puts the controller on an object of its own in the scene and keeps just a reference to it, so
// the component belongs to that object and not to this struct.
struct SceneCaptions {
    explicit SceneCaptions(Scene& scene)
        : controller(scene.AddObject("Captions").Add<SimpleTextsLocalizatorController>()) {}

    SimpleTextsLocalizatorController& controller;
};

}  // namespace

SimpleTextsLocalizatorController& CaptionsOf(Scene& scene) {
    return scene.System<SceneCaptions>().controller;
}

Ui Ui::OnScreen(Scene& scene, std::string name, int order, float unit) {
    Object& object = scene.AddObject(std::move(name));
    // The room is scaled by the same unit as the lengths inside it, so a panel keeps its share of
    // the screen whatever the unit. At a unit of 0.5, a padding of 10 becomes 5 in a room half as
    // large.
    object.Add<Canvas>(sorting_layers::screen, order).referenceSize = theme::screenRoom * unit;
    return Ui(object, unit);
}

Vector2 Ui::ScreenRoom() {
    return Canvas::RoomOnScreen(theme::screenRoom);
}

Ui Ui::Spacing(float length) const {
    // This is the layout of inner, so on a scroll it spaces the listed items, and on a dialog
    // those of its panel.
    inner->Require<LinearLayout>().spacing = length * Unit();
    return *this;
}

Ui Ui::Padding(Insets room) const {
    inner->Require<LinearLayout>().padding = Scaled(room);
    return *this;
}

Ui Ui::Justify(float share) const {
    inner->Require<LinearLayout>().justify = share;
    return *this;
}

Ui Ui::Align(float share) const {
    inner->Require<LinearLayout>().align = share;
    return *this;
}

Ui Ui::Floating() const {
    // Unlike the layout settings above, this goes through GetObject and not inner, as the shadow
    // belongs to the image painted on the handle's own object.
    GetObject().Require<Image>().shadow = floatingShadow * Unit();
    return *this;
}

Ui Ui::AddGroup(std::string name) const {
    return Child(std::move(name)).Fill();
}

Ui Ui::AddRow(std::string name) const {
    return Child(std::move(name)).AsRow();
}

Ui Ui::AddColumn(std::string name) const {
    return Child(std::move(name)).AsColumn();
}

Ui Ui::AddGrid(std::string name, Vector2 cellSize, int columns) const {
    const Ui grid = Child(std::move(name));
    grid.inner->Add<GridLayout>(cellSize * Unit(), theme::gap * Unit()).columns = columns;
    return grid;
}

Ui Ui::AddPanel(std::string name) const {
    return Child(std::move(name)).AsPanel();
}

Ui Ui::AddBar(std::string name) const {
    const Ui bar = AddRow(std::move(name)).Padding(Insets::All(theme::gap));
    bar.Paint(theme::panel, panelRadius);
    return bar;
}

Ui Ui::AddStrip(std::string name, Direction direction) const {
    const Ui strip = Child(std::move(name));
    strip.Paint(theme::panel, 0);
    strip.LineUp(direction, theme::gap, Insets::All(theme::gap));
    return strip;
}

Ui Ui::AddScroll(std::string name, Direction direction) const {
    Ui scroll = Child(std::move(name));
    scroll.AsScroll(direction, theme::sunken);
    // AsScroll has to run first, since it creates the content that inner now points to. From here
    // on, new children join the list instead of lying beside the bar.
    scroll.inner = &scroll.List().content->GetObject();
    return scroll;
}

Ui Ui::AddDialog(const Caption& title, float width) const {
    Ui dialog = AddGroup(title.text).Hidden();
    dialog.Paint(theme::veil, 0);
    const Ui panel = dialog.AddPanel("Panel").Width(width).Pin(Spot::Centre).Floating();
    panel.AddHeading(title).Named("Title");
    // Later children land in the panel under the title, and not straight on the veil that fills
    // the parent.
    dialog.inner = panel.inner;
    return dialog;
}

Ui Ui::AddLabelled(const Caption& caption) const {
    const Ui row = AddRow(caption.text + " row");
    // The label takes the spare width, so whatever the caller adds to the returned row ends up at
    // its far end.
    row.AddLabel(caption).Named("Label").Grow();
    return row;
}

void Ui::AddSpacer() const {
    Child("Spacer").Grow();
}

void Ui::AddLine() const {
    const auto* layout = inner->Get<LinearLayout>();
    const bool inRow = layout && layout->direction == Direction::Horizontal;
    // One unit thick along the parent's direction: (1, 0) in a row makes an upright line, and (0,
    // 1) a level one. A parent without a linear layout counts as a column.
    Child("Line").Size(inRow ? 1 : 0, inRow ? 0 : 1).Paint(theme::line, 0);
}

Placed<Text> Ui::AddHeading(const Caption& caption) const {
    return Wrap(Child(caption.text).Write(caption, Font::Bold, theme::headingSize, theme::text))
        .MinSize(0, theme::headingSize + theme::gap);
}

Placed<Text> Ui::AddLabel(const Caption& caption) const {
    return Wrap(Child(caption.text).Write(caption, Font::Regular, theme::textSize, theme::text));
}

Placed<Text> Ui::AddNote(const Caption& caption) const {
    Text& note = Child(caption.text).Write(caption, Font::Regular, theme::noteSize, theme::quietText);
    note.style.wraps = true;
    return Wrap(note);
}

Placed<Text> Ui::AddReadout(std::string name) const {
    return AddLabel(Verbatim("")).Named(std::move(name));
}

Placed<Text> Ui::AddParagraph(std::string name) const {
    const Placed<Text> paragraph = AddReadout(std::move(name));
    paragraph->style.wraps = true;
    paragraph->style.vertical = VerticalAlign::Top;
    return paragraph;
}

Placed<Image> Ui::AddPicture(std::string name) const {
    Image& picture = Child(std::move(name)).Paint(Color::White(), 0);
    picture.drawsBox = false;
    // A picture lets the pointer through, so it can lie on a button without taking its clicks.
    picture.blocksPointer = false;
    return Wrap(picture);
}

Placed<Image> Ui::AddBox(std::string name, Color color) const {
    return Wrap(Child(std::move(name)).Paint(color, theme::radius));
}

Ui Ui::AsColumn() const {
    LineUp(Direction::Vertical, theme::gap);
    return *this;
}

Ui Ui::AsRow() const {
    LineUp(Direction::Horizontal, theme::gap);
    return *this;
}

Ui Ui::AsPanel() const {
    Paint(theme::panel, panelRadius);
    // AsColumn comes before Padding because it adds the layout whose padding is then set.
    return AsColumn().Padding(Insets::All(theme::margin));
}

Ui Ui::Child(std::string name) const {
    Object& child = inner->AddChild(std::move(name));
    RectOf(child);
    return Ui(child, Unit());
}

Ui Ui::WideChild(std::string name, float minWidth) const {
    const auto* layout = inner->Get<LinearLayout>();
    const bool inRow = layout && layout->direction == Direction::Horizontal;
    // Growth runs along the parent's direction. In a row it shares out the spare width, but in a
    // column it would stretch the control beyond its fixed height, so there it is 0.
    return Child(std::move(name)).Height(theme::controlHeight).MinSize(minWidth, 0).Grow(inRow ? 1 : 0);
}

// Adds a layout and does not look for an existing one, so it is meant to run once for an object.
// Later changes go through Spacing, Padding, Justify and Align.
LinearLayout& Ui::LineUp(Direction direction, float spacing, Insets padding) const {
    return inner->Add<LinearLayout>(direction, spacing * Unit(), Scaled(padding));
}

Image& Ui::Paint(Color color, float radius) const {
    auto& image = inner->Add<Image>();
    image.color = color;
    image.radius = radius * Unit();
    return image;
}

Text& Ui::Write(const Caption& caption, Font font, float size, Color color) const {
    const TextStyle style{
        .font = font, .fontSize = size * Unit(), .smallestScale = smallestTextScale, .ellipsis = true};
    auto& label = inner->Add<Text>(caption.isKey ? Localize(caption.text) : caption.text, style);
    label.color = color;
    // The label holds just the translated text, from which the key cannot be found again, so the
    // two are kept together here for the controller.
    if (caption.isKey) CaptionsOf(inner->GetScene()).textLocalizationItems.push_back({{label}, caption.text});
    return label;
}

void Ui::AsScroll(Direction direction, Color ground) const {
    Paint(ground, theme::radius);
    auto& list = inner->Add<ScrollList>();
    list.direction = direction;

    const Ui content = Child("Content");
    content.LineUp(direction, theme::gap, Insets::All(theme::gap));
    list.content = &content.GetRect();

    // The bar lies in the content's padding, and is wider to the pointer than to the eye.
    const bool upright = direction == Direction::Vertical;
    // Half of what the visible bar leaves of the gap, for each side of the thumb. A gap of 10
    // would give (10 - 4) / 2 = 3, and so a thumb 10 - 3 - 3 = 4 wide.
    const float inset = (theme::gap - scrollBarWidth) / 2;
    const Ui bar = Child("Bar").Fill().Size(upright ? theme::gap : 0, upright ? 0 : theme::gap);
    bar.Child("Thumb")
        .Fill(upright ? Insets::Sides(inset, theme::gap) : Insets::Sides(theme::gap, inset))
        .Paint(theme::quietText.WithAlpha(0.6f), scrollBarWidth);
    list.bar = &bar.GetRect();
}

}  // namespace vorlis
