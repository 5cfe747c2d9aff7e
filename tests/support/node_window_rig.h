#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/scenes/node_window.h"
#include "nodes/graph/connect_node_items_data.h"
#include "nodes/graph/detail_item_in_editor.h"
#include "support/node_rig.h"

namespace vorlis {

/// The node window by itself, over two part lists that the test fills with catalogue parts in their designer form.
class NodeWindowRig {
public:
    Driver driver;

    NodeWindowRig();

    /// Adds a part to the window it belongs in, in place of any with that id. It has no panel until `Sync`.
    Node& Add(std::string_view part, int order);
    void Remove(TypeWindow typeWindow, int order);
    void Sync() const;

    const NodeWindow& Window() const { return *window; }
    const std::vector<ConnectNodeItemsData>& Links() const;
    Object& PanelOf(const Node& node) const;
    Camera& GetCamera() const { return *camera; }

    /// Where a point of an object is on the screen.
    Vector2 ScreenPoint(const Object& object, Vector2 offset = {}) const;
    /// Clicks a port's button wherever it is, on the screen or off it.
    static void Pick(const Node& node, TypePortNodeDirection direction, PortName port);
    /// Picks an output and then an input; whether that made a link.
    bool Link(const Node& from, PortName output, const Node& to, PortName input) const;

private:
    struct PartList final : IDetailList {
        std::map<int, DetailItemInEditor> items;

        std::vector<DetailItemInEditor> GetAllDetails() const override;
        DetailItemInEditor GetDetailByOrder(int order) const override;
    };

    PartList& PartsOf(TypeWindow typeWindow) { return typeWindow == TypeWindow::Body ? bodyParts : uiParts; }

    PartList bodyParts;
    PartList uiParts;
    Camera* camera = nullptr;
    Object* hiddenParts = nullptr;
    std::optional<NodeWindow> window;
};

}  // namespace vorlis
