#pragma once

#include <cstddef>
#include <string_view>

namespace vorlis {

/// Reads the character at `offset` and moves past it. A malformed byte reads as the replacement character.
char32_t ReadCharacter(std::string_view text, std::size_t& offset);

/// Where the character after the one at `offset` starts; the end of the text at most.
std::size_t NextCharacter(std::string_view text, std::size_t offset);

/// Where the character before `offset` starts; 0 at least.
std::size_t PreviousCharacter(std::string_view text, std::size_t offset);

std::size_t CountCharacters(std::string_view text);

}  // namespace vorlis
