#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorlis {

/// The commands that one scene's console answers to. They keep a fixed order, whoever adds them and when: it is the
/// order of the help text, and it settles ties between equally good matches.
class CommandTable {
public:
    struct Command {
        std::string name;  ///< lower case
        std::string nameInHelpList;
        std::function<void()> action;
    };

    /// `order` names every command that the table may be given, in their fixed order.
    explicit CommandTable(std::vector<std::string> order);

    /// Puts the command in its place. An empty `helpText` stands for the name. A command replaces an earlier one of
    /// its name. A name that the order lacks is a programmer's error, and throws `std::logic_error`.
    void Add(std::string name, std::string helpText, std::function<void()> action);

    const Command* Find(std::string_view name) const;

    /// The first command whose name shares the longest beginning with `typed`; null only when there are none.
    const Command* BestMatch(std::string_view typed) const;

    std::span<const Command> All() const { return commands; }

private:
    /// The size of the order for a name that it lacks.
    std::size_t Rank(std::string_view name) const;

    std::vector<std::string> order;
    std::vector<Command> commands;
};

}  // namespace vorlis
