#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/math/color.h"
#include "engine/scene/behaviour.h"

namespace vorlis {

/// How a latch shows whether it is on: the colour of its ground and of what it writes on it.
struct LatchLook {
    Color lit;
    Color litInk;
    Color unlit;
    Color unlitInk;

    /// Paints the `Image` of `button` and every text in it.
    void Show(const Object& button, bool on) const;
};

/// Lights a button as a latch is lit, in the frames in which a condition holds: one that opens a card or a panel
/// shows so whether it is open, whatever closed it.
class LitWhile : public Behaviour {
public:
    LitWhile(LatchLook look, std::function<bool()> condition) : look(look), condition(std::move(condition)) {}

private:
    void OnEnable() override {
        shown.reset();
        Refresh();
    }
    void OnLateFrame() override { Refresh(); }

    void Refresh() {
        const bool on = condition();
        if (on == shown) return;
        shown = on;
        look.Show(GetObject(), on);
    }

    LatchLook look;
    std::function<bool()> condition;
    std::optional<bool> shown;
};

}  // namespace vorlis
