/*
 * Decides whether two picked ports may become a link and builds its record. `NewLink` is the full
 * path: it checks the picks against each other, turns them into a record with the output first,
 * then tests that record against the node bans and the links already present. The functions keep
 * no state; the bans and exceptions come from tables in `GameStaticSettings`.
 */
#include "nodes/graph/connect_node_model.h"

#include <algorithm>

#include "core/console/console_log.h"
#include "core/game_static_settings.h"

namespace vorlis {
namespace {

constexpr std::string_view logTag = "ConnectNodeModel";

bool Lists(const auto& table, const auto& entry) {
    return std::ranges::find(table, entry) != table.end();
}

/// Whether the two kinds of node that a link joins may be wired at all.
bool KindsMayBeLinked(const ConnectNodeItemsData& link) {
    const bool sameKind = link.outputTypeNode == link.inputTypeNode;
    // The pair is ordered, output kind first, so a ban on A feeding B does not by itself ban B
    // feeding A.
    return !(sameKind && Lists(GameStaticSettings::banNodeConnect, link.outputTypeNode)) &&
           !Lists(GameStaticSettings::banConnectPairsItems,
                  BanConnectPairsItems{link.outputTypeNode, link.inputTypeNode});
}

}  // namespace

bool ConnectNodeModel::CompatibilityDataCheck(Picks picks) {
    // The size is tested before any indexing. A wrong count is logged as misuse, while two picks
    // that do not fit are refused silently.
    if (picks.size() != 2) {
        ConsoleLog::WriteLogError("ConnectNodeItems length != 2", logTag);
        return false;
    }
    return CheckingDataForSelfLooping(picks) && picks[0].typePort == picks[1].typePort &&
           picks[0].IsOutput() != picks[1].IsOutput();
}

bool ConnectNodeModel::CheckingDataForSelfLooping(Picks picks) {
    // Orders are unique only within a window, so order 3 in two different windows means two nodes.
    return picks.size() >= 2 &&
           (picks[0].typeWindow != picks[1].typeWindow || picks[0].nodeOrder != picks[1].nodeOrder);
}

std::optional<ConnectNodeItemsData> ConnectNodeModel::ConnectNode(Picks picks) {
    if (picks.size() != 2 || picks[0].IsOutput() == picks[1].IsOutput()) {
        ConsoleLog::WriteLogError("ConnectNode - return null, incorrect use of the method", logTag);
        return std::nullopt;
    }
    const ConnectNodeItem& from = picks[0].IsOutput() ? picks[0] : picks[1];
    const ConnectNodeItem& to = picks[0].IsOutput() ? picks[1] : picks[0];
    // Filled by position, so the order must match the fields of `ConnectNodeItemsData`; `refitDue`
    // keeps its default of false.
    return ConnectNodeItemsData{
        from.typeNode, from.typePort, from.typeWindow, from.nodeOrder, from.portId, from.transPointPortButton,
        to.typeNode,   to.typePort,   to.typeWindow,   to.nodeOrder,   to.portId,   to.transPointPortButton};
}

// Tries three rules, loosest on the output first. A type in `multyConnect` may feed many inputs,
// each taking one link. A pair in `smartConnectPairsItems` also leaves the output free, and only
// links of that same pair count as holding the input. Otherwise both ports must be unused: if
// output A already feeds B, linking A to C is refused.
bool ConnectNodeModel::CheckingForFreePort(const ConnectNodeItemsData& link, Links links) {
    if (!KindsMayBeLinked(link)) return false;
    const auto sharesInput = [&](const ConnectNodeItemsData& other) {
        return other.InputAddress() == link.InputAddress();
    };
    if (Lists(GameStaticSettings::multyConnect, link.outputTypePort)) return std::ranges::none_of(links, sharesInput);
    const MultyConnectPairsItem pair{link.outputTypePort, link.inputTypeNode};
    if (Lists(GameStaticSettings::smartConnectPairsItems, pair)) {
        return std::ranges::none_of(links, [&](const ConnectNodeItemsData& other) {
            return sharesInput(other) && pair == MultyConnectPairsItem{other.outputTypePort, other.inputTypeNode};
        });
    }
    return std::ranges::none_of(links, [&](const ConnectNodeItemsData& other) {
        return sharesInput(other) || other.OutputAddress() == link.OutputAddress();
    });
}

std::optional<ConnectNodeItemsData> ConnectNodeModel::NewLink(Picks picks, Links links) {
    if (!CompatibilityDataCheck(picks)) return std::nullopt;
    std::optional<ConnectNodeItemsData> link = ConnectNode(picks);
    const auto repeats = [&](const ConnectNodeItemsData& other) { return other.JoinsSamePorts(*link); };
    // `!link` must stay first: the later operands dereference `link`, and `repeats` does so too
    // when it runs.
    if (!link || !CheckingForFreePort(*link, links) || std::ranges::any_of(links, repeats)) return std::nullopt;
    return link;
}

// The pointer refers into the caller's links, so it lasts only until that storage changes. An
// output that feeds several inputs yields just the first of its links.
const ConnectNodeItemsData* ConnectNodeModel::FindConnectNodeItemDataByConnectNodeItem(const ConnectNodeItem& pick,
                                                                                       Links links) {
    const auto found = std::ranges::find_if(links, [&](const ConnectNodeItemsData& link) {
        return (pick.IsOutput() ? link.OutputAddress() : link.InputAddress()) == pick.Address();
    });
    return found == links.end() ? nullptr : &*found;
}

}  // namespace vorlis
