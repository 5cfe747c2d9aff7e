#pragma once

#include <array>
#include <string_view>

#include "core/records/enum_names.h"

namespace vorlis {

/// The background loop of a map. Saves hold these numbers, so the order is fixed.
enum class TypeAmbientSound { Absent, Field, Forest, Wind, Sea };

constexpr auto EnumNames(TypeAmbientSound /*type*/) {
    return std::to_array<std::string_view>({"Absent", "Field", "Forest", "Wind", "Sea"});
}

}  // namespace vorlis
