#pragma once

#include <array>
#include <string_view>

#include "core/records/enum_names.h"

namespace vorlis {

/// The family of a body part. `All`, here and below, is only a filter value.
enum class TypeDetail {
    All,
    Body,
    Engine,
    Electricity,
    Fuel,
    SupportSystem,
    Screw,
    Aerodynamic,
    Chassi,
    Weapon,
    Bomb,
    Logic,
    Sensor,
    Decor,
    Other
};

constexpr auto EnumNames(TypeDetail /*type*/) {
    return std::to_array<std::string_view>({"All", "Body", "Engine", "Electricity", "Fuel", "SupportSystem", "Screw",
                                            "Aerodynamic", "Chassi", "Weapon", "Bomb", "Logic", "Sensor", "Decor",
                                            "Other"});
}

/// The family of a control-panel part.
enum class TypeUiDetail { All, Panel, Value, Button, Input, Active, Text, Other };

constexpr auto EnumNames(TypeUiDetail /*type*/) {
    return std::to_array<std::string_view>({"All", "Panel", "Value", "Button", "Input", "Active", "Text", "Other"});
}

/// The family of a map part.
enum class TypeMapDetail { All, FoneShape, GroundShape, Mission, Other };

constexpr auto EnumNames(TypeMapDetail /*type*/) {
    return std::to_array<std::string_view>({"All", "FoneShape", "GroundShape", "Mission", "Other"});
}

/// The family of a catalogue texture.
enum class TypeTexture { All, Test, Hull, Transparent, Differently };

constexpr auto EnumNames(TypeTexture /*type*/) {
    return std::to_array<std::string_view>({"All", "Test", "Hull", "Transparent", "Differently"});
}

}  // namespace vorlis
