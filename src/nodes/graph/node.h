#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/ref.h"
#include "nodes/graph/node_data.h"
#include "nodes/graph/port.h"

namespace vorlis {

class Button;
class NodeForm;
class NodePanel;
class NodeUiBuilder;
class Sprite;
class Text;

/// How a name that the player gave is shown when the build is loaded again.
enum class StoredTitle {
    Plain,     ///< "Left"
    Numbered,  ///< "Left 7", as it was shown when it was typed
};

/// What sets one node type apart in the protocol that all of them share.
struct NodeTraits {
    TypeNode kind = TypeNode::Value;  ///< the panel's colour, and what the wiring rules go by
    StoredTitle storedTitle = StoredTitle::Plain;
    bool reportsStrayInputs = false;  ///< a link into a type without inputs is an error rather than ignored
};

/// Makes a part a member of its build's node graph. In the designer a node shows a panel and never
/// computes; in the world it computes and has no panel. docs/adding-a-node.md shows how to write one.
class Node : public Behaviour {
public:
    std::string nodeName;           ///< the title of the type, as a language key; a catalogue part gives its own name
    std::shared_ptr<Sprite> icone;  ///< shown beside the title; optional

    /// Takes the id of the part, and gives every port a cell of its own.
    virtual void NodeInit(int order);
    void SetInputPort(std::shared_ptr<ValuePortNode> valuePortNode, int id);
    /// For an id that the type lacks, a cell that nobody writes.
    std::shared_ptr<ValuePortNode> GetOutputPort(int id) const;

    /// Builds the node's panel at a place in the world.
    Object& CreateUiNode(NodeUiBuilder& nodeUiBuilder, Vector2 spawnPos);
    /// What the panel shows, or without a panel the settings in force.
    std::unique_ptr<NodeData> GetNodeData() const;
    /// Puts stored settings in force. Null, or the record of another type, leaves the defaults.
    virtual void SetNodeData(const NodeData* nodeData) = 0;
    /// Shows a stored name and stored settings on the panel.
    void SetNodeDataUi(const NodeData& nodeData);

    /// Runs once, when the whole build is wired and has its collaborators.
    virtual void NodeStart() {}
    virtual void NodeUpdate() {}
    virtual void NodeFixedUpdate() {}

    TypeNode Kind() const { return traits.kind; }
    int NodeOrder() const { return nodeOrder; }
    /// In the order of their ids.
    const std::vector<Port*>& Ports(TypePortNodeDirection direction) const;
    bool HasPanel() const { return static_cast<bool>(form); }
    /// Null for an id that the type lacks, and without a panel.
    Button* GetButtonByData(int portid, TypePortNodeDirection direction) const;

    /// Names the node; its title is the name followed by its order.
    void SetNodeName(std::string newNameNode);
    /// Takes the record's name, if it has one, as the whole title.
    void SetNodeName(const NodeData& nodeData);
    const std::string& GetCustomeNodeName() const { return customeName; }
    std::string GetCurrentNodeName() const;

protected:
    explicit Node(NodeTraits typeTraits = {}) : traits(typeTraits) {}

    /// Adds the blocks below the title: the ports alone, unless the type has more to show.
    virtual void FillPanel(NodePanel& panel);

private:
    friend class Port;

    virtual const NodeData& Settings() const = 0;
    void ShowName(std::string name, std::string_view title);

    NodeTraits traits;
    int nodeOrder = 0;
    std::string customeName;
    std::vector<Port*> inputs;
    std::vector<Port*> outputs;
    Ref<NodeForm> form;
};

/// The base of a node type whose stored record is `Stored`. The record doubles as the node's
/// working settings, so a setting is a field of the record and a line of `FillPanel`.
template <std::derived_from<NodeData> Stored, std::derived_from<Node> Base = Node>
class NodeOf : public Base {
public:
    using Data = Stored;

    void SetNodeData(const NodeData* nodeData) final {
        if (const auto* own = dynamic_cast<const Data*>(nodeData)) settings = *own;
    }

protected:
    using Base::Base;

    Data settings;

private:
    const NodeData& Settings() const final { return settings; }
};

}  // namespace vorlis
