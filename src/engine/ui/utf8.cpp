/*
 * Steps through UTF-8 text by byte offset, forwards and backwards. ReadCharacter does the decoding
 * and the other functions build on it, so they agree that a malformed byte counts as one
 * character. It needs an offset inside the text.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vorlis {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr std::size_t longestSequence = 4;
constexpr char32_t lastCharacter = 0x10FFFF;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// A sequence longer than its character needs, a surrogate half or a number past the last character is malformed too.
bool IsWellFormed(char32_t character, std::size_t length) {
    // Indexed by length: the bytes C0 80 would give 0, below the hexadecimal 80 that two bytes
    // must reach.
    constexpr std::array<char32_t, longestSequence + 1> smallest{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character >= smallest[length] && character <= lastCharacter && !isSurrogate;
}

}  // namespace

char32_t ReadCharacter(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    // The leading one bits give the sequence's length: 0 for ASCII, 1 for a stray continuation
    // byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return lead;
    if (length == 1 || length > longestSequence) return replacementCharacter;

    const std::string_view rest = text.substr(offset, length - 1);
    // A sequence cut off by the end of the text leaves rest too short. Only the lead has been
    // passed by then, so reading resumes right after it.
    if (rest.size() != length - 1 || !std::ranges::all_of(rest, IsContinuation)) return replacementCharacter;
    // For C3 A9 the mask is 1F and keeps 3; shifted by 6 bits and joined with 29 it gives E9, all
    // in hexadecimal.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : rest) character = character << 6 | (byte & 0x3F);
    if (!IsWellFormed(character, length)) return replacementCharacter;
    offset += rest.size();
    return character;
}

std::size_t NextCharacter(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) return text.size();
    ReadCharacter(text, offset);
    return offset;
}

std::size_t PreviousCharacter(std::string_view text, std::size_t offset) {
    if (offset == 0) return 0;
    std::size_t start = offset - 1;
    while (start > 0 && offset - start < longestSequence && IsContinuation(text[start])) --start;
    // Reads forward to check the guess. A stray continuation byte after a letter is not part of
    // that letter, so the step back is a single byte.
    return NextCharacter(text, start) == offset ? start : offset - 1;
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset = NextCharacter(text, offset)) ++count;
    return count;
}

}  // namespace vorlis
