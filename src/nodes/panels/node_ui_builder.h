#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/node_types.h"
#include "engine/scene/object.h"

namespace vorlis {

class Button;
class ConnectNodeController;
class InputField;
class ResourceLoader;
class Slider;
class Sprite;
class Text;
class Toggle;

/// Assembles node panels from the catalogue's block templates, a block at a time from the top down.
/// Adding a block that the catalogue lacks throws, after the catalogue has reported it.
class NodeUiBuilder {
public:
    NodeUiBuilder(const ResourceLoader& resourceLoader, Object& spawnPerent,
                  ConnectNodeController& connectNodeController);

    void Init(TypeWindow window);

    /// Begins a panel at a place in the world.
    void NewBuilder(Vector2 position);
    Object& GetNodeObj() const { return *newNode; }
    const std::vector<Object*>& GetBlocksObj() const { return nodeBlokes; }

    void AddBaseColor(TypeNode typeNode);
    Text& AddName(std::string_view name);
    Text& AddText(std::string_view defText) { return AddName(defText); }
    Text& AddNameIcone(std::string_view name, std::shared_ptr<Sprite> icone);
    /// A port row, whose button hands the port to the wiring controller.
    Button& AddValuePort(TypeNode typeNode, TypeNode typePort, TypePortNodeDirection typePortNode,
                         std::string_view header, int nodeOrder, int portId);
    Slider& AddSlider(std::string_view header, float startValue);
    Toggle& AddToggle(std::string_view header, bool startValue);
    InputField& AddFloat(std::string_view header, float defoultValue);
    InputField& AddInputField(std::string_view defoultValue);
    void AddButton(std::string_view header, std::function<void()> action);
    /// The text may carry the console's colour markup.
    void AddDescription(std::string_view description);
    void AddLine();

    /// Ends the panel: stacks its blocks and makes it as high as they are.
    void SetNodeUiHeight();

private:
    const ObjectTemplate& Template(std::string_view key) const;
    Object& AddBlock(std::string_view key);

    const ResourceLoader& resourceLoader;
    Object& spawnPerent;
    ConnectNodeController& connectNodeController;
    const ObjectTemplate* templateNodeBase = nullptr;
    Ref<Object> newNode;
    std::vector<Object*> nodeBlokes;
    TypeWindow typeWindow = TypeWindow::Body;
};

}  // namespace vorlis
