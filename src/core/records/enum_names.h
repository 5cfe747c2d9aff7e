#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

namespace vorlis {

/// An enumeration whose values run from 0 without a gap, and beside which a function `EnumNames(T)` returns an array
/// of their names. The names are the localisation keys of dropdown entries.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value).size();
};

/// The name of one value; empty for a number that is not one of them.
template <NamedEnum T>
constexpr std::string_view EnumName(T value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace vorlis
