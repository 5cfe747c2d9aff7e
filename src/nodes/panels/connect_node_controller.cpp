/*
 * Makes, breaks and restores the links between node ports. Ports are picked one at a time, and the
 * second pick tries to form a link from the two. The links live in one list, and the lines are
 * redrawn from it after it has been changed by these operations. Links name their ends by window,
 * node order and port id, so they can outlast a panel's buttons, which are looked up again when
 * links are loaded or refitted.
 */
#include "nodes/panels/connect_node_controller.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/audio/simple_audio_manager.h"
#include "core/console/console_log.h"
#include "engine/ui/button.h"
#include "nodes/graph/connect_node_model.h"
#include "nodes/graph/node.h"
#include "nodes/panels/node_connections_view.h"
#include "nodes/panels/port_mark.h"

namespace vorlis {
namespace {

using enum TypePortNodeDirection;

void Mark(const ConnectNodeItem& pick, bool picked) {
    // The button goes away with its panel, and then there is no mark left to change.
    if (!pick.transPointPortButton) return;
    if (const auto* mark = pick.transPointPortButton->GetObject().Get<PortMark>()) mark->Show(picked);
}

void ReportMissingEnd(const PortAddress& address, TypePortNodeDirection direction) {
    const std::string_view message =
        direction == Output
            ? "The dependency of the node could not be established [white:outputTypeWindow: [yellow:{0}]\n"
              "outputNodeOrder: [yellow:{1}]\noutputPortId: [yellow:{2}]]"
            : "The dependency of the node could not be established [white:inputTypeWindow: [yellow:{0}]\n"
              "inputNodeOrder: [yellow:{1}]\ninputPortId: [yellow:{2}]]";
    // The format text is chosen while running, so it has to be wrapped in fmt::runtime to pass the
    // compile-time check.
    ConsoleLog::WriteLogError(
        fmt::format(fmt::runtime(message), EnumName(address.window), address.nodeOrder, address.portId),
        "ConnectNodeController");
}

void ReportDropped(const ConnectNodeItemsData& link) {
    const PortAddress from = link.OutputAddress();
    const PortAddress to = link.InputAddress();
    ConsoleLog::WriteLogError(
        fmt::format("The dependency of the node could not be kept [white:outputTypeWindow: [yellow:{}]\n"
                    "outputNodeOrder: [yellow:{}]\noutputPortId: [yellow:{}]\ninputTypeWindow: [yellow:{}]\n"
                    "inputNodeOrder: [yellow:{}]\ninputPortId: [yellow:{}]]",
                    EnumName(from.window), from.nodeOrder, from.portId, EnumName(to.window), to.nodeOrder, to.portId),
        "ConnectNodeController");
}

}  // namespace

void ConnectNodeController::Init() {
    ClearSelect();
    connectNodeItemsData.clear();
}

void ConnectNodeController::SelectPort(const ConnectNodeItem& connectNodeItem) {
    // A waiting pick ends with its panel.
    std::erase_if(selectConnectNodeItems, [](const ConnectNodeItem& pick) { return !pick.transPointPortButton; });
    // Added before TryConnect, which counts the waiting picks.
    selectConnectNodeItems.push_back(connectNodeItem);
    Mark(connectNodeItem, true);
    SimpleAudioManager::PlayAudio("nodeSelectPort");
    TryConnect();
}

void ConnectNodeController::ClearSelect() {
    for (const ConnectNodeItem& pick : selectConnectNodeItems) Mark(pick, false);
    selectConnectNodeItems.clear();
}

// Needs two picks. Both are cleared afterwards even if the model refuses the link, so the next
// attempt starts afresh.
void ConnectNodeController::TryConnect() {
    if (selectConnectNodeItems.size() < 2) return;
    // The model is given the existing links as well, and returns nothing when the pair may not be
    // joined.
    if (auto link = ConnectNodeModel::NewLink(selectConnectNodeItems, connectNodeItemsData)) {
        connectNodeItemsData.push_back(*std::move(link));
        visualNodeConnectionsController->CheckAndCreateLines();
        SimpleAudioManager::PlayAudio("nodeConnect");
    }
    ClearSelect();
}

// Breaks the link that the model finds for the first waiting pick. Without a pick nothing happens.
void ConnectNodeController::TryDisConnect() {
    if (selectConnectNodeItems.empty()) return;
    const ConnectNodeItem& pick = selectConnectNodeItems.front();
    const auto* link = ConnectNodeModel::FindConnectNodeItemDataByConnectNodeItem(pick, connectNodeItemsData);
    if (link && pick.transPointPortButton) {
        // The model returns a pointer into this same vector, so subtracting its start gives the
        // index to erase. Neither the pointer nor its link may be used after this.
        connectNodeItemsData.erase(connectNodeItemsData.begin() + (link - connectNodeItemsData.data()));
    }
    visualNodeConnectionsController->CheckAndCreateLines();
    // Must come last, as the pick above refers to an element of the list that this empties.
    ClearSelect();
}

void ConnectNodeController::RemoveConnectionsForDestroyedNodes() {
    // One missing end is enough to remove a link here, whereas Refit keeps such a link waiting for
    // its part.
    std::erase_if(connectNodeItemsData, [this](const ConnectNodeItemsData& link) {
        return !PartAt(link.OutputAddress()) || !PartAt(link.InputAddress());
    });
    visualNodeConnectionsController->CheckAndCreateLines();
}

// Judges again the links that touch the given parts, after those parts or their panels have
// changed. Links still waiting from an earlier call are taken up too, since their mark stays set.
void ConnectNodeController::RefitConnections(TypeWindow window, const std::unordered_set<int>& nodeOrders) {
    const auto concerned = [&](const PortAddress& end) {
        return end.window == window && nodeOrders.contains(end.nodeOrder);
    };
    for (ConnectNodeItemsData& link : connectNodeItemsData) {
        if (concerned(link.OutputAddress()) || concerned(link.InputAddress())) link.refitDue = true;
    }
    // A link is judged after all that were made before it, so the order in which the windows come up does not matter.
    bool judging = true;
    std::vector<ConnectNodeItemsData> kept;
    for (ConnectNodeItemsData& link : connectNodeItemsData) {
        // The first due link without its panels stops the judging for this call. If A, B and C are
        // due and B has to wait, A is judged now, while B and C stay in the list, still due.
        if (link.refitDue && judging && AwaitsPanel(link)) judging = false;
        if (!link.refitDue || !judging) {
            kept.push_back(std::move(link));
        } else if (std::optional<ConnectNodeItemsData> refitted = Refit(link, kept)) {
            // Joins the kept links at once, so later links are judged against it.
            kept.push_back(*std::move(refitted));
        } else {
            ReportDropped(link);
        }
    }
    connectNodeItemsData = std::move(kept);
    visualNodeConnectionsController->CheckAndCreateLines();
}

// Replaces all links, as after loading, and finds their buttons. A link with a missing end is
// reported but stays in the list with a null button.
void ConnectNodeController::SetNewConnectNodeItemsData(std::vector<ConnectNodeItemsData> connectNodeItemsDatas) {
    ClearSelect();
    connectNodeItemsData = std::move(connectNodeItemsDatas);
    for (ConnectNodeItemsData& link : connectNodeItemsData) {
        link.outputPortButton = FindButton(link.OutputAddress(), Output);
        if (!link.outputPortButton) ReportMissingEnd(link.OutputAddress(), Output);
        link.inputPortButton = FindButton(link.InputAddress(), Input);
        if (!link.inputPortButton) ReportMissingEnd(link.InputAddress(), Input);
    }
    visualNodeConnectionsController->CheckAndCreateLines();
}

DetailItemInEditor ConnectNodeController::PartAt(const PortAddress& address) const {
    // Each window has its own list of parts, so a node order means something only together with
    // its window.
    const IDetailList* parts =
        address.window == TypeWindow::Ui ? spawnDetailUiEditorController : spawnDetailEditorController;
    return parts->GetDetailByOrder(address.nodeOrder);
}

Button* ConnectNodeController::FindButton(const PortAddress& address, TypePortNodeDirection direction) const {
    const Ref<Node> node = PartAt(address).node;
    // Null when there is no part, when it has no node, or when the node finds no button for the
    // port.
    return node ? node->GetButtonByData(address.portId, direction) : nullptr;
}

std::optional<ConnectNodeItem> ConnectNodeController::PickAt(const PortAddress& address,
                                                             TypePortNodeDirection direction) const {
    const Ref<Node> node = PartAt(address).node;
    Button* button = node ? node->GetButtonByData(address.portId, direction) : nullptr;
    if (!button) return std::nullopt;
    // The id is used as an index only after a button was found for it.
    const TypeNode portType = node->Ports(direction)[static_cast<std::size_t>(address.portId)]->type;
    return ConnectNodeItem{address.window,    node->Kind(),   portType, direction,
                           address.nodeOrder, address.portId, button};
}

bool ConnectNodeController::AwaitsPanel(const ConnectNodeItemsData& link) const {
    // An end without a node does not count as waiting, so it cannot hold up the links behind it;
    // Refit decides about that link.
    return std::ranges::any_of(std::array{link.OutputAddress(), link.InputAddress()}, [this](const PortAddress& end) {
        const Ref<Node> node = PartAt(end).node;
        return node && !node->HasPanel();
    });
}

/// The link made again between the parts that now have its ids, as the player would make it after `kept`.
std::optional<ConnectNodeItemsData> ConnectNodeController::Refit(const ConnectNodeItemsData& link,
                                                                 std::span<const ConnectNodeItemsData> kept) const {
    if (!PartAt(link.OutputAddress()) || !PartAt(link.InputAddress())) {
        // A part that comes back under its id brings it up again.
        ConnectNodeItemsData waiting = link;
        // Without this the link would be judged again on each call. RefitConnections sets the mark
        // again when the order of either end is named.
        waiting.refitDue = false;
        // The end that is still there may have a new panel, so both buttons are looked up again.
        waiting.outputPortButton = FindButton(link.OutputAddress(), Output);
        waiting.inputPortButton = FindButton(link.InputAddress(), Input);
        return waiting;
    }
    const std::optional<ConnectNodeItem> from = PickAt(link.OutputAddress(), Output);
    const std::optional<ConnectNodeItem> to = PickAt(link.InputAddress(), Input);
    // Both parts exist here, so a port that cannot be found is gone from its node, and the caller
    // drops the link.
    if (!from || !to) return std::nullopt;
    return ConnectNodeModel::NewLink(std::array{*from, *to}, kept);
}

}  // namespace vorlis
