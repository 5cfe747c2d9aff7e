#pragma once

#include <algorithm>
#include <memory>
#include <string_view>

#include "core/node_types.h"
#include "nodes/graph/value_port_node.h"

namespace vorlis {

class Node;

/// One port of a node, which reads and writes like the float in its cell.
///
/// A node declares its ports as members, and their order gives their ids. Writing to an input
/// changes the upstream output: that is how fuel, charge and cooling are used up.
class Port {
public:
    const std::string_view header;
    const TypeNode type;
    const TypePortNodeDirection direction;
    const int id;

    Port(const Port&) = delete;

    operator float() const { return Value(); }
    float Value() const { return cell->GetValue(); }

    /// The value as a switch.
    bool On() const { return Value() > switchLevel; }
    /// The value within [low, high]. What is not a number counts as `low`.
    float Clamped(float low = 0, float high = 1) const { return std::min(std::max(low, Value()), high); }

    Port& operator=(float value) {
        cell->SetValue(value);
        return *this;
    }
    /// Copies the value; the two ports keep their own cells.
    Port& operator=(const Port& other) {
        if (this != &other) *this = other.Value();
        return *this;
    }
    Port& operator+=(float amount) { return *this = Value() + amount; }
    Port& operator-=(float amount) { return *this = Value() - amount; }
    /// Takes `amount` from a store, leaving no less than 0.
    void Drain(float amount) { *this = std::max(0.0f, Value() - amount); }

protected:
    Port(Node& node, std::string_view label, TypeNode valueType, TypePortNodeDirection side);
    ~Port() = default;

private:
    friend class Node;

    static constexpr float switchLevel = 0.5f;

    std::shared_ptr<ValuePortNode> cell = std::make_shared<ValuePortNode>();
};

/// A port that reads 0 until it is linked.
struct InputPort : Port {
    InputPort(Node& node, std::string_view label, TypeNode valueType = TypeNode::Value)
        : Port(node, label, valueType, TypePortNodeDirection::Input) {}
    using Port::operator=;
};

/// A port whose cell the linked inputs share.
struct OutputPort : Port {
    OutputPort(Node& node, std::string_view label, TypeNode valueType = TypeNode::Value)
        : Port(node, label, valueType, TypePortNodeDirection::Output) {}
    using Port::operator=;
};

}  // namespace vorlis
