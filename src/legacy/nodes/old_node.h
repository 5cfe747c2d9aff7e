#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "legacy/catalogue/old_types.h"

namespace vorlis {

class OldNodeConnectorSystem;
class RectTransform;
class Sprite;

/// What a port of the earlier editor carries. Only ports of one type connect.
enum class OldTypeNode {
    Null,
    Engine,
    Starter,
    Value,
    Cooling,
    OilSystem,
    FuelTank,
    Active,
    Seating,
    Screw,
    Nozzle,
    Ammunition,
    Battery
};

/// Which way a port faces.
enum class OldTypePortNode { Input, Output };

/// One port of a node.
struct OldConnectPortNode {
    OldTypeNode Type;
    std::string Name;
    Ref<RectTransform> transConnectNodeButton;  ///< empty until the panel is built
    float value = 0;

    OldConnectPortNode(OldTypeNode type, std::string name) : Type(type), Name(std::move(name)) {}
};

/// A port that the player tapped.
struct NodeBlockSelectionParameters {
    int NodeOrder = 0;
    OldTypePortNode TypePortNode = OldTypePortNode::Input;
    OldTypeNode TypeNode = OldTypeNode::Null;
    int ConnectPortOrder = 0;
    Ref<RectTransform> TransConnectNodeButton;
    OldTypeDetailAbsolute TypeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;

    bool operator==(const NodeBlockSelectionParameters&) const = default;
};

/// The node of a part in the earlier editor. Such nodes are drawn and wired, but nothing runs them.
class OldNode : public Component {
public:
    /// Between the blocks of a panel, and above and below them.
    static constexpr float blockGap = 0.05f;

    // The panel maker sets these four.
    int nodeOrder = 0;  ///< from 1, across both windows
    OldNodeConnectorSystem* nodeConnectorSystem = nullptr;
    OldTypeDetailAbsolute typeDetailAbsolute = OldTypeDetailAbsolute::WorldDetail;
    Ref<RectTransform> transformNode;  ///< the panel, whose first child holds the blocks

    std::vector<OldConnectPortNode> inputPort;
    std::vector<OldConnectPortNode> outputPort;

    /// One step of the node's work.
    virtual void Use() {}
    /// Declares the ports anew and fills the panel.
    virtual void BuildNode() = 0;

    std::span<const OldConnectPortNode> Ports(OldTypePortNode side) const;
    /// What tapping a port, which must exist, tells the connector.
    NodeBlockSelectionParameters Port(OldTypePortNode side, int index) const;

protected:
    using PortList = std::vector<OldConnectPortNode>;

    /// The usual panel: a strip, the title, and a row for each port.
    void BuildPanel(std::string title, OldTypeNode type, PortList inputs, PortList outputs);

    // A block that the catalogue lacks is left out.
    void BaseColorInstantiateBlockNode(OldTypeNode /*typeNode*/) const { AddBlock("Base Color"); }
    void NameInstantiateBlockNode(std::string_view name) const { AddTextBlock("Name", name); }
    void DescriptionInstantiateBlockNode(std::string_view description, int countLine) const;
    void NameIconeInstantiateBlockNode(std::string_view name, std::shared_ptr<Sprite> icone) const;
    void InputsInstantiateBlockNode() { AddPortRows("Input", OldTypePortNode::Input, inputPort); }
    void OutputsInstantiateBlockNode() { AddPortRows("Output", OldTypePortNode::Output, outputPort); }
    void SetHithForRectTransform() const;

    std::string nodeName;
    OldTypeNode mainTypeNode = OldTypeNode::Null;

private:
    Object* AddBlock(const std::string& nameKey) const;
    Object* AddTextBlock(const std::string& nameKey, std::string_view text) const;
    void AddPortRows(const std::string& nameKey, OldTypePortNode side, PortList& ports);
    void ButtonSelectConnectNode(OldTypePortNode side, int index) const;
};

}  // namespace vorlis
