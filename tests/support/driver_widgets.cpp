/*
 * Finds interface objects by path or by shown text, and works them through the same pointer and
 * key events a player causes. An action goes from `FindWidget` to `PointOn`, which scrolls the
 * widget into view and proves that a click there would reach it, and then to the driver's input
 * methods. Apart from that, `LayoutFaults` walks the active tree once, judging each label and
 * control by itself and collecting them as pieces, and then compares the pieces in pairs.
 */
#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/driver.h"

namespace vorlis {
namespace {

constexpr float tolerance = 0.6f;  ///< pixels
constexpr float smallestControl = 16;

std::string PathOf(const Object& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.name : object.name;
}

Canvas& CanvasOf(const Object& object) {
    auto* canvas = object.GetInParents<Canvas>();
    if (!canvas) throw std::logic_error(fmt::format("'{}' is on no canvas", PathOf(object)));
    return *canvas;
}

// Gives the nearest list above the object, not one on the object itself. The climb ends at the
// object's canvas, so a list outside that canvas is not found.
ScrollList* ListAround(const Object& object) {
    const Object* parent = object.Parent();
    if (!parent || object.Get<Canvas>()) return nullptr;
    return parent->Get<ScrollList>() ? parent->Get<ScrollList>() : ListAround(*parent);
}

// Takes world coordinates as screen pixels, so it serves only canvases for which `IsOnScreen`
// holds. Two corners are enough as long as the rectangle is not rotated.
Rect OnScreen(RectTransform& rect) {
    const Rect area = rect.Area();
    const Pose& pose = rect.GetTransform().WorldPose();
    return {Vector2(pose.ToWorld(area.min)), Vector2(pose.ToWorld(area.max))};
}

bool LiesWithin(const Rect& inner, const Rect& outer) {
    const Rect generous = outer.Grown(Vector2(tolerance));
    return generous.Contains(inner.min) && generous.Contains(inner.max);
}

/// A label or a control of the screen.
struct Piece {
    const Object* object;
    Rect area;
    /// The innermost veil, list or canvas it is in. Pieces on different sheets may cover each other.
    const Object* sheet;
};

// `sheet` and `frame` are passed by value: what an object changes holds for its children but not
// for its siblings. An inactive object hides everything below it.
void CollectPieces(Object& object, const Object* sheet, Rect frame, std::vector<Piece>& pieces,
                   std::vector<std::string>& faults) {
    if (!object.IsActive()) return;
    const Rect screen{{}, Vector2(GetScreen().size)};
    // A canvas inside another starts afresh, with a sheet of its own and the whole screen as its
    // frame.
    if (object.Get<Canvas>()) {
        sheet = &object;
        frame = screen;
    }
    auto* rect = object.Get<RectTransform>();
    // `sheet` is tested before `CanvasOf` is called, which throws for an object on no canvas;
    // `sheet` stays null until a canvas is met.
    if (rect && sheet && CanvasOf(object).IsOnScreen()) {
        const Rect area = OnScreen(*rect);
        const auto* text = object.Get<Text>();
        // Something that covers the whole screen lies over other things on purpose, so it does not
        // count as a control.
        const bool isVeil = LiesWithin(screen, area);
        const auto* list = object.Get<ScrollList>();
        // A list without rows that has shrunk to no height is closed rather than too small.
        const bool isFoldedAway = list && list->content->LayoutChildren().empty() && area.Size().y < tolerance;
        const bool isControl = object.Get<Widget>() && !isVeil && !isFoldedAway;
        // Text whose rectangle clips is expected to run over its edge, so it is not judged as a
        // label.
        const bool isLabel = text && !text->GetText().empty() && !rect->clips;
        const auto report = [&](const char* fault) { faults.push_back(fmt::format("{} {}", PathOf(object), fault)); };
        if (isLabel && !text->Fits()) report("is cut off");
        if (isControl && std::min(area.Size().x, area.Size().y) < smallestControl) report("is too small");
        if (isLabel || isControl) {
            if (!LiesWithin(area, frame)) report("sticks out");
            pieces.push_back({&object, area, sheet});
        }
        // The frame changes only after the object itself was judged, so a panel is held against
        // what surrounds it and its children against the panel.
        if (object.Get<Image>() && object.Get<ILayout>()) frame = frame.Intersection(area);
        // Replaces the frame instead of narrowing it: rows that are scrolled out of view lie
        // outside the list but still within its content.
        if (list) frame = OnScreen(*list->content);
        if (list || (isVeil && object.Get<Image>())) sheet = &object;
    }
    for (const auto& child : object.Children()) CollectPieces(*child, sheet, frame, pieces, faults);
}

}  // namespace

// An active widget of that name comes first, then the widget around a running text that reads
// exactly so. A named object that is hidden or no widget is the last resort, so a hidden "Save"
// gives way to a visible button labelled "Save".
Object& Driver::FindWidget(std::string_view widget) const {
    Object* named = nullptr;
    try {
        named = &Find(widget);
    } catch (const std::logic_error&) {
        named = nullptr;
    }
    if (named && named->IsActiveInScene() && named->Get<Widget>()) return *named;
    for (const Text* text : GetScene().Root().GetAllInChildren<Text>()) {
        const auto* owner = text->GetObject().GetInParents<Widget>();
        if (owner && text->IsRunning() && text->GetText() == widget) return owner->GetObject();
    }
    // With nothing found, the second `Find` throws again and so reports the missing name.
    return named ? *named : Find(widget);
}

Vector2 Driver::PointOn(std::string_view widget) {
    return PointOn(FindWidget(widget));
}

Vector2 Driver::PointOn(Object& widget) {
    if (!widget.IsActiveInScene()) throw std::logic_error(fmt::format("'{}' is hidden", PathOf(widget)));
    auto& rect = widget.Require<RectTransform>();
    // Goes from the innermost list outwards. The position is worked out only afterwards, since
    // scrolling moves the widget.
    for (auto* list = ListAround(widget); list; list = ListAround(list->GetObject())) list->Reveal(rect);

    const Vector2 point = CanvasOf(widget).ScreenPositionOf(rect.WorldCentre());
    if (!Rect{{}, Vector2(GetScreen().size)}.Contains(point)) {
        throw std::logic_error(fmt::format("'{}' is off the screen", PathOf(widget)));
    }
    const Object* hit = GetScene().System<EventSystem>().ObjectAt(point);
    // A hit on a part of the widget, such as its label, counts, and so does a hit on something
    // that contains it. Anything else would take the click in its place.
    if (!hit || !(hit->IsWithin(widget) || widget.IsWithin(*hit))) {
        throw std::logic_error(fmt::format("'{}' is covered by '{}'", PathOf(widget), hit ? PathOf(*hit) : "nothing"));
    }
    return point;
}

void Driver::Slide(std::string_view slider, float value) {
    Object& object = FindWidget(slider);
    // Called for its scrolling and its checks; the point is not used, because the drag has to
    // start at the handle.
    PointOn(object);
    const auto& control = object.Require<Slider>();
    const Canvas& canvas = CanvasOf(object);
    Drag(canvas.ScreenPositionOf(control.WorldPointOf(control.Value())),
         canvas.ScreenPositionOf(control.WorldPointOf(value)), 0.1);
}

void Driver::Enter(std::string_view field, std::string_view text) {
    Object& object = FindWidget(field);
    const bool multiline = object.Require<InputField>().multiline;
    ClickAt(PointOn(object));
    // Control is held across separate events, so that the A selects the old text, which Backspace
    // then deletes.
    Send(KeyEvent{Key::Control, true});
    PressKey(Key::A);
    Send(KeyEvent{Key::Control, false});
    PressKey(Key::Backspace);
    Type(text);
    PressKey(multiline ? Key::Escape : Key::Enter);
}

void Driver::Choose(std::string_view dropdown, std::string_view option) {
    Object& object = FindWidget(dropdown);
    ClickAt(PointOn(object));
    // Looked up after the click, which opens the list. `PointOn` then scrolls to the row if it is
    // out of view.
    const auto* list = object.GetInChildren<ScrollList>();
    Object* row = list ? list->content->GetObject().Find(option) : nullptr;
    if (!row) throw std::logic_error(fmt::format("'{}' does not offer '{}'", dropdown, option));
    ClickAt(PointOn(*row));
}

std::string Driver::TextOf(std::string_view path) const {
    const auto* text = Find(path).GetInChildren<Text>();
    if (!text) throw std::logic_error(fmt::format("'{}' has no text", path));
    return text->GetText();
}

bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(GetScene().Root().GetAllInChildren<Text>(), [&](const Text* label) {
        // Part of a label is enough here, so "Save" is also found in "Save as", whereas
        // `FindWidget` wants the whole text.
        return label->IsRunning() && label->GetText().find(text) != std::string::npos;
    });
}

std::vector<std::string> Driver::LayoutFaults() const {
    std::vector<Piece> pieces;
    std::vector<std::string> faults;
    CollectPieces(GetScene().Root(), nullptr, {}, pieces, faults);
    for (auto a = pieces.begin(); a != pieces.end(); ++a) {
        for (auto b = a + 1; b != pieces.end(); ++b) {
            // Parents are collected before their children, so only `b` can lie within `a`, and
            // testing that one direction is enough.
            if (a->sheet != b->sheet || b->object->IsWithin(*a->object)) continue;
            // Shrinking one side by 0.6 lets neighbours touch: if `a` ends at 100 and `b` starts
            // at 99.5, `a` counts as ending at 99.4.
            if (a->area.Grown(Vector2(-tolerance)).Overlaps(b->area)) {
                faults.push_back(fmt::format("{} overlaps {}", PathOf(*a->object), PathOf(*b->object)));
            }
        }
    }
    return faults;
}

}  // namespace vorlis
