#pragma once

#include <string>

#include "core/records/value_records.h"

namespace vorlis {

/// Names a window part: a group of control-panel parts that the player shows and hides together.
struct WindowPartData {
    std::string NameWindow;
    ColorSerializable ColorWindow = Color::Black();  ///< of the group's button

    bool operator==(const WindowPartData&) const = default;

    void Fields(FieldVisitor& visit) {
        visit("NameWindow", NameWindow);
        visit("ColorWindow", ColorWindow);
    }
};

}  // namespace vorlis
