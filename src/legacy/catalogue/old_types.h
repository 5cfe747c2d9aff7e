#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/families.h"
#include "core/localization/localization_manager.h"

namespace vorlis {

/// The window that a part belongs to. Files may hold any number: all but 0 mean the control panel.
enum class OldTypeDetailAbsolute { WorldDetail, UIDetail };

/// The family of a body part.
enum class OldTypeDetail {
    Body,
    Engine,
    Battery,
    Starter,
    FuelTank,
    Cooling,
    OilSystem,
    Screw,
    Nozzle,
    Wing,
    Chassis,
    Gun,
    Ammunition,
    Bomb,
    Seating
};

constexpr auto EnumNames(OldTypeDetail /*type*/) {
    return std::to_array<std::string_view>({"Body", "Engine", "Battery", "Starter", "FuelTank", "Cooling", "OilSystem",
                                            "Screw", "Nozzle", "Wing", "Chassis", "Gun", "Ammunition", "Bomb",
                                            "Seating"});
}

/// The family of a control-panel part.
enum class OldTypeUiDetail { Panel, Value, Button, Slider };

constexpr auto EnumNames(OldTypeUiDetail /*type*/) {
    return std::to_array<std::string_view>({"Panel", "Value", "Button", "Slider"});
}

/// The texture families are the same in both generations.
using OldTypeTexture = TypeTexture;

/// The options of a family filter: the names in the order of their values, then an empty one.
template <NamedEnum T>
std::vector<std::string> OldFilterOptions() {
    std::vector<std::string> options;
    for (const std::string_view name : EnumNames(T{})) options.push_back(Localize("OldType_" + std::string(name)));
    options.emplace_back();
    return options;
}

}  // namespace vorlis
