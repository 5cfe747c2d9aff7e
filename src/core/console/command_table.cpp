/*
 * Keeps a console's commands sorted by their rank in a fixed list of names, so that adding,
 * listing and matching agree on one order.
 */
#include "core/console/command_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/string_tools.h"

namespace vorlis {

CommandTable::CommandTable(std::vector<std::string> order) : order(std::move(order)) {}

void CommandTable::Add(std::string name, std::string helpText, std::function<void()> action) {
    // The rank is checked before anything changes, so a throw leaves the table as it was.
    const std::size_t rank = Rank(name);
    if (rank == order.size()) throw std::logic_error("The console has no place for the command '" + name + "'");
    std::erase_if(commands, [&](const Command& command) { return command.name == name; });
    if (helpText.empty()) helpText = name;
    // The search relies on the commands being sorted by rank already, which inserting at this
    // place preserves.
    const auto place =
        std::ranges::upper_bound(commands, rank, {}, [this](const Command& command) { return Rank(command.name); });
    commands.insert(place, {std::move(name), std::move(helpText), std::move(action)});
}

const CommandTable::Command* CommandTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(commands, name, &Command::name);
    return found == commands.end() ? nullptr : &*found;
}

// Counts shared leading characters and keeps the first maximum: "he" scores 2 against "help" and 1
// against "hi". Arguments after a full name do no harm, and text that matches nothing gives the
// first command.
const CommandTable::Command* CommandTable::BestMatch(std::string_view typed) const {
    const std::string lowered = ToLower(typed);
    const auto best = std::ranges::max_element(commands, {}, [&](const Command& command) {
        return std::ranges::mismatch(lowered, command.name).in1 - lowered.begin();
    });
    return best == commands.end() ? nullptr : &*best;
}

std::size_t CommandTable::Rank(std::string_view name) const {
    return static_cast<std::size_t>(std::ranges::find(order, name) - order.begin());
}

}  // namespace vorlis
