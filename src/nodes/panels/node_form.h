#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/node_types.h"
#include "engine/scene/component.h"
#include "nodes/graph/node_data.h"

namespace vorlis {

class Button;
class Text;

/// A node's record as its panel shows it: the title, the port buttons and a widget for each setting.
/// It sits on the panel, so what the player has typed can still be read once the part is gone.
class NodeForm : public Component {
public:
    /// Ties a widget to a field. Both functions are only given records of the form's own class.
    struct Setting {
        std::function<void(NodeData&)> read;
        std::function<void(const NodeData&)> show;
    };

    NodeForm(std::unique_ptr<NodeData> startRecord, Text& titleLabel);

    void AddSetting(Setting setting) { settings.push_back(std::move(setting)); }
    /// The ports of one direction are added in the order of their ids.
    void AddPortButton(TypePortNodeDirection direction, Button& button);
    Button* PortButton(TypePortNodeDirection direction, int id) const;

    std::string Title() const;
    void Rename(std::string name, std::string_view title);

    std::unique_ptr<NodeData> Read() const;
    /// Ignores the record of another type of node.
    void Show(const NodeData& nodeData);

private:
    std::unique_ptr<NodeData> record;  ///< holds what no widget does
    Text& txtNameNode;
    std::vector<Setting> settings;
    std::vector<Button*> inputButton;
    std::vector<Button*> outputButton;
};

}  // namespace vorlis
