#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

std::string_view TrimStart(std::string_view text);
std::string_view Trim(std::string_view text);

/// Lowers the letters A to Z, whatever the locale.
std::string ToLower(std::string_view text);

/// The pieces between any of the separator characters, empty ones left out. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// An empty `from` occurs nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace vorlis
