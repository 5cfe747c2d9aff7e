#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/number_text.h"
#include "nodes/graph/node.h"

namespace vorlis {

class InputField;

/// Reaches one setting within a node's record; written as `&Data::field`.
template <class Value>
class SettingField {
public:
    template <class Data>
    SettingField(Value Data::*member) : member(static_cast<Value NodeData::*>(member)) {}

    Value& operator()(NodeData& record) const { return record.*member; }
    const Value& operator()(const NodeData& record) const { return record.*member; }

private:
    Value NodeData::*member;
};

/// What a node type describes its panel with, from the top down. A setting that is added here is
/// saved from its widget and shown in it again without further code.
class NodePanel {
public:
    NodePanel(NodeUiBuilder& builder, const Node& node, NodeForm& form) : builder(builder), node(node), form(form) {}

    /// Every input, then every output.
    NodePanel& Ports();
    /// One port, for panels that mix ports and settings. Each direction goes in the order of its ids.
    NodePanel& Row(const Port& port);

    NodePanel& Switch(std::string_view header, SettingField<bool> field, bool start);
    /// A slider from 0 to 1. With a `caption`, a line of text below it follows its value.
    NodePanel& Fraction(std::string_view header, SettingField<float> field, float start,
                        std::function<std::string(float)> caption = nullptr);
    /// A number field. Text that is no number counts as `start`.
    NodePanel& Number(std::string_view header, SettingField<float> field, float start);
    /// As `Number`, for a field that starts at another value than it falls back on, or that is needed later.
    InputField& NumberField(std::string_view header, SettingField<float> field, float start, float fallback);
    NodePanel& Words(SettingField<std::string> field, std::string_view start);

    NodePanel& Line();
    /// Each "{0}", "{1}" and so on stands for one of the numbers. An empty text adds nothing.
    template <class... Numbers>
    NodePanel& Description(std::string_view text, Numbers... numbers) {
        return Describe(text, {FormatNumber(numbers)...});
    }

    /// For blocks that are not stored.
    NodeUiBuilder& Builder() const { return builder; }

private:
    NodePanel& Describe(std::string_view text, const std::vector<std::string>& numbers);

    NodeUiBuilder& builder;
    const Node& node;
    NodeForm& form;
};

}  // namespace vorlis
