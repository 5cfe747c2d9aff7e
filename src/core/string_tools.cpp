/*
 * Trims, lowers, splits and replaces text, leaning on how `npos` behaves in `substr` and in sums.
 * Trimming and splitting return views, so the caller's text must outlive them.
 */
#include "core/string_tools.h"

#include <algorithm>

namespace vorlis {
namespace {

constexpr std::string_view whitespace = " \t\r\n\v\f";

}  // namespace

std::string_view TrimStart(std::string_view text) {
    // With nothing but whitespace the search gives `npos`; capping it at the size yields an empty
    // view where `substr` would throw.
    return text.substr(std::min(text.find_first_not_of(whitespace), text.size()));
}

std::string_view Trim(std::string_view text) {
    text = TrimStart(text);
    // `npos + 1` wraps to 0, so an empty text stays empty.
    return text.substr(0, text.find_last_not_of(whitespace) + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For a piece that runs to the end, `end` is `npos`, and `substr` clips the oversized
        // length.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 for ever without shortening the text.
    while (!from.empty()) {
        const auto at = text.find(from);
        if (at == std::string_view::npos) break;
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

}  // namespace vorlis
