#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace vorlis {

/// One entry of a context window.
struct WindowActionItem {
    std::string lableLocalizationKey;
    std::function<void()> action;
};

/// What a quick tap on this object, or on a child of it, offers the player.
class WindowAction : public Component {
public:
    void SetActions(std::vector<WindowActionItem> items) { windowActionItems = std::move(items); }
    virtual std::vector<WindowActionItem> GetWindowActionItems() const { return windowActionItems; }

private:
    std::vector<WindowActionItem> windowActionItems;
};

}  // namespace vorlis
