#pragma once

#include <array>
#include <string_view>

#include "core/records/enum_names.h"

namespace vorlis {

/// Both the kind of a node and the value type of a port. Saves hold these numbers, so the order is fixed.
enum class TypeNode {
    Null,
    Engine,
    Starter,
    Value,
    Cooling,
    Oil,
    Fuel,
    Active,
    Seating,
    Screw,
    Nozzle,
    Ammunition,
    Battery,
    Special,
    HelpScrew,
    FuelWire,
    OilWire,
    Generator,
    Whell,
    FuelWireConnector,
    Reducer
};

constexpr auto EnumNames(TypeNode /*type*/) {
    return std::to_array<std::string_view>({"Null",     "Engine",     "Starter",   "Value",   "Cooling",
                                            "Oil",      "Fuel",       "Active",    "Seating", "Screw",
                                            "Nozzle",   "Ammunition", "Battery",   "Special", "HelpScrew",
                                            "FuelWire", "OilWire",    "Generator", "Whell",   "FuelWireConnector",
                                            "Reducer"});
}

/// Which side of a node a port is on.
enum class TypePortNodeDirection { Input, Output };

constexpr auto EnumNames(TypePortNodeDirection /*type*/) {
    return std::to_array<std::string_view>({"Input", "Output"});
}

/// The half of a build that a part belongs to: the body or the control panel.
enum class TypeWindow { Body, Ui };

constexpr auto EnumNames(TypeWindow /*type*/) {
    return std::to_array<std::string_view>({"Body", "Ui"});
}

/// Two kinds of node that may never be wired output to input.
struct BanConnectPairsItems {
    TypeNode typeNodeOutput;
    TypeNode typeNodeInput;

    bool operator==(const BanConnectPairsItems&) const = default;
};

/// An output port type that may feed several nodes of one kind, with one connection to each.
struct MultyConnectPairsItem {
    TypeNode typePortOutput;
    TypeNode typeNodeInput;

    bool operator==(const MultyConnectPairsItem&) const = default;
};

}  // namespace vorlis
