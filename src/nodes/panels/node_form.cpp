/*
 * Converts between a panel's widgets and a node record by running the functions registered for
 * each setting. Reading fills a clone of the stored record, so fields without a widget keep their
 * values.
 */
#include "nodes/panels/node_form.h"

#include "engine/scene/transform.h"
#include "engine/ui/text.h"

namespace vorlis {

NodeForm::NodeForm(std::unique_ptr<NodeData> startRecord, Text& titleLabel)
    : record(std::move(startRecord)), txtNameNode(titleLabel) {}

void NodeForm::AddPortButton(TypePortNodeDirection direction, Button& button) {
    (direction == TypePortNodeDirection::Input ? inputButton : outputButton).push_back(&button);
}

Button* NodeForm::PortButton(TypePortNodeDirection direction, int id) const {
    const auto& buttons = direction == TypePortNodeDirection::Input ? inputButton : outputButton;
    // An id is an index into the buttons: with two added, 0 and 1 find one, while -1 and 2 give
    // null.
    return id >= 0 && id < std::ssize(buttons) ? buttons[id] : nullptr;
}

std::string NodeForm::Title() const {
    return txtNameNode.GetText();
}

void NodeForm::Rename(std::string name, std::string_view title) {
    record->nodeName = std::move(name);
    txtNameNode.SetText(title);
}

std::unique_ptr<NodeData> NodeForm::Read() const {
    std::unique_ptr<NodeData> nodeData = CloneRecord(*record);
    // The place comes from the panel itself, since dragging does not touch the record.
    nodeData->position = Vector2(GetTransform().LocalPosition());
    for (const Setting& setting : settings) setting.read(*nodeData);
    return nodeData;
}

void NodeForm::Show(const NodeData& nodeData) {
    const NodeData& own = *record;
    // The settings cast to the form's own class, so a record of another class would be accessed
    // through fields it lacks.
    if (typeid(nodeData) != typeid(own)) return;
    for (const Setting& setting : settings) setting.show(nodeData);
}

}  // namespace vorlis
