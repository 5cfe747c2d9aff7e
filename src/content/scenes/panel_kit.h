#pragma once

#include <functional>

#include "content/scenes/part_window.h"
#include "designers/window/select_detail_controller.h"

namespace vorlis {

/// A colour picker in a panel that a button opens and its own button closes.
struct PickerPanel {
    Object& panel;
    ColorPicker& picker;
    Button& close;
};

/// A designer window as its panels are put into it.
struct PanelKit : PartWindow {
    Ui flyouts;  ///< a column beside the stack, for what the stack's buttons open; on a narrow screen, the stack

    explicit PanelKit(const PartWindow& window);

    SelectDetailController* Selection() const { return controllers.selectDetailController; }

    /// Adds a controller that acts on the window's selection.
    template <class Controller>
    Controller& AddController() const {
        auto& controller = root.Add<Controller>();
        controller.selectDetailController = Selection();
        return controller;
    }

    /// Shows a piece of interface in the frames in which a condition holds.
    void ShowWhile(Object& object, std::function<bool()> condition) const;
    /// Hides it in the frames in which the condition does not hold, and leaves showing it to a button.
    void HideUnless(Object& object, std::function<bool()> condition) const;

    /// Shows it while the first selected part has that capability.
    template <class Capability>
    void ShowFor(Object& object) const {
        ShowWhile(object, [selection = Selection()] { return selection->template FirstSelectedAs<Capability>(); });
    }

    /// A panel of the stack that is scrolled into view whenever it grows.
    Ui AddUnfoldingPanel(std::string name) const;
    /// One that starts with a switch, which leaves room enough above and below itself.
    Ui AddSwitchedPanel(std::string name) const;
    Ui AddFlyout(const Caption& title) const;
    PickerPanel AddPickerPanel(const Caption& title, const Caption& closing) const;
};

/// A sprite in front of all parts, at that many times its own size.
ObjectTemplate OverlayMarker(std::string picture, float scale, int order = 0);

}  // namespace vorlis
