#pragma once

#include <cstdint>

#include "core/node_types.h"
#include "core/records/record.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Button;

/// Where a port is within a build, its direction aside.
struct PortAddress {
    TypeWindow window = TypeWindow::Body;
    int nodeOrder = 0;
    int portId = 0;

    bool operator==(const PortAddress&) const = default;
};

/// The stored record of one link, from an output to an input.
struct ConnectNodeItemsData {
    TypeNode outputTypeNode = TypeNode::Null;
    TypeNode outputTypePort = TypeNode::Null;
    TypeWindow outputTypeWindow = TypeWindow::Body;
    int outputNodeOrder = 0;
    int outputPortId = 0;
    Ref<Button> outputPortButton{};  ///< in the designer; not stored
    TypeNode inputTypeNode = TypeNode::Null;
    TypeNode inputTypePort = TypeNode::Null;
    TypeWindow inputTypeWindow = TypeWindow::Body;
    int inputNodeOrder = 0;
    int inputPortId = 0;
    Ref<Button> inputPortButton{};  ///< in the designer; not stored
    /// In the designer: an end of it has come to another part, and the link is judged again once both ends show
    /// their panels. Not stored.
    bool refitDue = false;

    PortAddress OutputAddress() const { return {outputTypeWindow, outputNodeOrder, outputPortId}; }
    PortAddress InputAddress() const { return {inputTypeWindow, inputNodeOrder, inputPortId}; }

    /// Of the two addresses. Different links can share a hash: `JoinsSamePorts` tells them apart.
    std::int32_t GetHash() const;
    bool JoinsSamePorts(const ConnectNodeItemsData& other) const;

    void Fields(FieldVisitor& visit);
};

}  // namespace vorlis
