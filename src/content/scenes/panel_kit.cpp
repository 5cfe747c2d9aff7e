#include "content/scenes/panel_kit.h"

#include <optional>
#include <utility>

#include "engine/render/pictures.h"
#include "engine/render/sprite_renderer.h"

namespace vorlis {
namespace {

/// Keeps an object shown or hidden by a condition, once the window's controllers have had their turn.
class ShownWhile : public Behaviour {
public:
    ShownWhile(Object& target, std::function<bool()> condition) : target(target), condition(std::move(condition)) {}

private:
    void OnLateFrame() override { target.SetActive(condition()); }

    Object& target;
    std::function<bool()> condition;
};

/// Scrolls a panel into view when something in it unfolds, or, if it is one that a button opens, when it opens.
class RevealedWhenGrown : public Behaviour {
public:
    RevealedWhenGrown(ScrollList& list, bool whenShown) : list(list), whenShown(whenShown) {}

private:
    void OnEnable() override {
        if (whenShown) lastHeight = 0;
    }
    void OnDisable() override { lastHeight.reset(); }

    void OnFrame() override {
        const float height = RectOf(*this).Size().y;
        if (lastHeight && height > *lastHeight + 1) list.Reveal(RectOf(*this));
        lastHeight = height;
    }

    ScrollList& list;
    bool whenShown;
    std::optional<float> lastHeight;
};

/// The widest the stage's top left corner grows: the control-panel window's tools and legend, in Russian.
constexpr float cornerWidth = 480;

/// Whether the stage has room for the corner, the stack and a column beside the stack.
bool HasRoomForFlyouts() {
    return PartWindow::StageWidth() >= cornerWidth + 2 * PartWindow::stackWidth + 4 * theme::gap;
}

/// Beside the stack where there is room; on a narrow screen, the stack itself, so that what a panel opens comes
/// below it.
Ui AddFlyouts(const PartWindow& window) {
    if (!HasRoomForFlyouts()) return window.stack;
    const Ui flyouts = window.stage.AddScroll("Flyouts").Width(PartWindow::stackWidth).Padding({});
    flyouts.Pin(Spot::TopRight, {theme::gap, theme::gap, PartWindow::stackWidth + 2 * theme::gap, theme::gap});
    flyouts.GetObject().Require<Image>().color = Color::Clear();
    return flyouts;
}

}  // namespace

PanelKit::PanelKit(const PartWindow& window) : PartWindow(window), flyouts(AddFlyouts(window)) {}

void PanelKit::ShowWhile(Object& object, std::function<bool()> condition) const {
    object.SetActive(false);
    root.Add<ShownWhile>(object, std::move(condition));
}

void PanelKit::HideUnless(Object& object, std::function<bool()> condition) const {
    ShowWhile(object, [&object, condition = std::move(condition)] { return object.IsActive() && condition(); });
}

Ui PanelKit::AddUnfoldingPanel(std::string name) const {
    const Ui panel = stack.AddPanel(std::move(name));
    panel.GetObject().Add<RevealedWhenGrown>(stack.List(), false);
    return panel;
}

Ui PanelKit::AddSwitchedPanel(std::string name) const {
    return AddUnfoldingPanel(std::move(name)).Padding(Insets::Sides(theme::margin, theme::gap)).Spacing(0);
}

Ui PanelKit::AddFlyout(const Caption& title) const {
    const Ui panel = flyouts.AddPanel(title.text + " flyout").Hidden();
    panel.GetObject().Add<RevealedWhenGrown>(flyouts.List(), true);
    panel.AddHeading(title).Named("Title");
    return panel;
}

PickerPanel PanelKit::AddPickerPanel(const Caption& title, const Caption& closing) const {
    const Ui panel = AddFlyout(title);
    Object& object = panel.GetObject();
    return {object, panel.AddColorPicker("Picker"),
            panel.AddButton(
                closing, [&object] { object.SetActive(false); }, Emphasis::Accent)};
}

ObjectTemplate OverlayMarker(std::string picture, float scale, int order) {
    return [picture = std::move(picture), scale, order](Object& object) {
        auto& renderer = object.Add<SpriteRenderer>(LoadSprite(picture));
        renderer.sortingLayerName = sorting_layers::overlay;
        renderer.sortingOrder = order;
        object.GetTransform().SetLocalScale({scale, scale, 1});
    };
}

}  // namespace vorlis
