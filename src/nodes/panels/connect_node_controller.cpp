#include "nodes/panels/connect_node_controller.h"

#include <algorithm>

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
    ConsoleLog::WriteLogError(
        fmt::format(fmt::runtime(message), EnumName(address.window), address.nodeOrder, address.portId),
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
    selectConnectNodeItems.push_back(connectNodeItem);
    Mark(connectNodeItem, true);
    SimpleAudioManager::PlayAudio("nodeSelectPort");
    TryConnect();
}

void ConnectNodeController::ClearSelect() {
    for (const ConnectNodeItem& pick : selectConnectNodeItems) Mark(pick, false);
    selectConnectNodeItems.clear();
}

void ConnectNodeController::TryConnect() {
    if (selectConnectNodeItems.size() < 2) return;
    if (ConnectNodeModel::CompatibilityDataCheck(selectConnectNodeItems)) {
        const ConnectNodeItemsData link = ConnectNodeModel::ConnectNode(selectConnectNodeItems).value();
        const auto repeats = [&](const ConnectNodeItemsData& other) { return other.JoinsSamePorts(link); };
        if (ConnectNodeModel::CheckingForFreePort(link, connectNodeItemsData) &&
            std::ranges::none_of(connectNodeItemsData, repeats)) {
            connectNodeItemsData.push_back(link);
            visualNodeConnectionsController->CheckAndCreateLines();
            SimpleAudioManager::PlayAudio("nodeConnect");
        }
    }
    ClearSelect();
}

void ConnectNodeController::TryDisConnect() {
    if (selectConnectNodeItems.empty()) return;
    const ConnectNodeItem& pick = selectConnectNodeItems.front();
    const auto* link = ConnectNodeModel::FindConnectNodeItemDataByConnectNodeItem(pick, connectNodeItemsData);
    if (link && pick.transPointPortButton) {
        connectNodeItemsData.erase(connectNodeItemsData.begin() + (link - connectNodeItemsData.data()));
    }
    visualNodeConnectionsController->CheckAndCreateLines();
    ClearSelect();
}

void ConnectNodeController::RemoveConnectionsForDestroyedNodes() {
    std::erase_if(connectNodeItemsData, [this](const ConnectNodeItemsData& link) {
        return !PartAt(link.OutputAddress()) || !PartAt(link.InputAddress());
    });
    visualNodeConnectionsController->CheckAndCreateLines();
}

void ConnectNodeController::RefitConnections(TypeWindow window, const std::unordered_set<int>& nodeOrders) {
    const auto concerned = [&](const PortAddress& end) {
        return end.window == window && nodeOrders.contains(end.nodeOrder);
    };
    std::vector<ConnectNodeItemsData> kept;
    for (ConnectNodeItemsData& link : connectNodeItemsData) {
        if (concerned(link.OutputAddress()) && !RefitEnd(link, Output)) continue;
        if (concerned(link.InputAddress()) && !RefitEnd(link, Input)) continue;
        kept.push_back(link);
    }
    connectNodeItemsData = std::move(kept);
    visualNodeConnectionsController->CheckAndCreateLines();
}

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
    const IDetailList* parts =
        address.window == TypeWindow::Ui ? spawnDetailUiEditorController : spawnDetailEditorController;
    return parts->GetDetailByOrder(address.nodeOrder);
}

Button* ConnectNodeController::FindButton(const PortAddress& address, TypePortNodeDirection direction) const {
    const Ref<Node> node = PartAt(address).node;
    return node ? node->GetButtonByData(address.portId, direction) : nullptr;
}

bool ConnectNodeController::RefitEnd(ConnectNodeItemsData& link, TypePortNodeDirection direction) const {
    const bool isOutput = direction == Output;
    const PortAddress address = isOutput ? link.OutputAddress() : link.InputAddress();
    Button* button = FindButton(address, direction);
    (isOutput ? link.outputPortButton : link.inputPortButton) = button;
    if (!button) return !PartAt(address);

    const Node& node = *PartAt(address).node;
    (isOutput ? link.outputTypeNode : link.inputTypeNode) = node.Kind();
    const TypeNode linkedType = isOutput ? link.outputTypePort : link.inputTypePort;
    return node.Ports(direction)[address.portId]->type == linkedType && ConnectNodeModel::KindsMayBeLinked(link);
}

}  // namespace vorlis
