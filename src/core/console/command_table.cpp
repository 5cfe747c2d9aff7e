#include "core/console/command_table.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/string_tools.h"

namespace vorlis {
namespace {

constexpr auto commandOrder = std::to_array<std::string_view>(
    {"help", "hi", "clear", "def", "platform", "detail count", "screen size", "set description active",
     "set console text size", "debug color", "all build names", "spawn build", "switch build", "all scenes",
     "load scene", "center of mass"});

/// Commands that the order does not mention come last.
auto Rank(const CommandTable::Command& command) {
    return std::ranges::find(commandOrder, command.name) - commandOrder.begin();
}

}  // namespace

void CommandTable::Add(std::string name, std::string helpText, std::function<void()> action) {
    std::erase_if(commands, [&](const Command& command) { return command.name == name; });
    if (helpText.empty()) helpText = name;
    Command command{std::move(name), std::move(helpText), std::move(action)};
    const auto place = std::ranges::upper_bound(commands, Rank(command), {}, Rank);
    commands.insert(place, std::move(command));
}

const CommandTable::Command* CommandTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

const CommandTable::Command* CommandTable::BestMatch(std::string_view typed) const {
    const std::string lowered = ToLower(typed);
    const auto best = std::ranges::max_element(commands, {}, [&](const Command& command) {
        return std::ranges::mismatch(lowered, command.name).in1 - lowered.begin();
    });
    return best == commands.end() ? nullptr : &*best;
}

}  // namespace vorlis
