/*
 * Builds the designer's node window in a scene of its own, over two part lists that the rig keeps
 * itself. `Add` and `Remove` change the lists and the hidden objects behind them, while the
 * window's panels follow only at `Sync`. A test therefore adds its parts, syncs, and only then
 * looks up panels or picks ports. Links are made by clicking the port buttons, so they pass
 * through the window's own wiring.
 */
#include "support/node_window_rig.h"

#include <stdexcept>

#include "content/scenes/scene_basics.h"
#include "content/theme/theme.h"
#include "core/camera/designer_camera_controller.h"
#include "core/catalogue/resource_loader.h"
#include "core/input/touch_on_ui.h"
#include "core/localization/localization_manager.h"
#include "core/scenes/scene_installer.h"
#include "engine/ui/button.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/move_select_node_controller.h"
#include "nodes/panels/node_ui_builder_controller.h"

namespace vorlis {
namespace {

/// Does the designer's work of each frame.
class WindowTicker : public Behaviour {
    void OnFrame() override { GetObject().Require<MoveSelectNodeController>().UpdateMove(); }
};

}  // namespace

NodeWindowRig::NodeWindowRig() {
    Scene& scene = driver.GetScene();
    // `camera` and `window` are filled inside this callback and dereferenced right after it, so
    // everything that uses them must stay below the call.
    scene.Build([&](Scene&) {
        const SceneBasics basics = AddSceneBasics(scene);
        basics.AddInstaller<SceneInstaller>();
        camera = &basics.camera;
        window.emplace(BuildNodeWindow(scene.AddObject("Designer"), bodyParts, uiParts));
        window->root.Add<WindowTicker>();
    });
    camera->orthographicSize = NodeWindow::viewSize;
    camera->backgroundColor = theme::designerGround;
    hiddenParts = &scene.AddObject("Parts");
    hiddenParts->SetActive(false);

    Container& services = scene.Services();
    services.BindNew<DesignerCameraController>(*camera, AddBackgroundPlane(scene), services.Get<TouchOnUI>(),
                                               SceneInstaller::GetInputController());
    // `Add` looks parts up in this catalogue, so it has to be loaded before the constructor
    // returns.
    services.Get<ResourceLoader>().LoadResources();
    window->bodyPanels.Init();
    window->uiPanels.Init();
    window->wiring.Init();
}

// A part with a world entry in the catalogue goes to the body window, and anything else to the
// panel window.
Node& NodeWindowRig::Add(std::string_view part, int order) {
    const auto& catalogue = driver.GetScene().Services().Get<ResourceLoader>();
    const DetailInfo& entry = FindPart(catalogue, part);
    const TypeWindow typeWindow = catalogue.GetDetailInfoWorld(part) ? TypeWindow::Body : TypeWindow::Ui;
    // Overwriting the map entry alone would leave the earlier object alive under `hiddenParts`.
    // The other window may hold a part of the same order, which stays.
    Remove(typeWindow, order);
    Object& object = hiddenParts->AddChild(entry.nameDetailSave, entry.detailTemplateEditor);
    PartsOf(typeWindow).items[order] = {entry, object, order};
    return object.Require<Node>();
}

// The entry leaves the map before its object is destroyed, so the list does not go on naming a
// dead object. An order that is not in the list is ignored.
void NodeWindowRig::Remove(TypeWindow typeWindow, int order) {
    if (const auto removed = PartsOf(typeWindow).items.extract(order))
        removed.mapped().transform->GetObject().Destroy();
}

void NodeWindowRig::Sync() const {
    window->bodyPanels.UpdateSpawnNode();
    window->uiPanels.UpdateSpawnNode();
}

const std::vector<ConnectNodeItemsData>& NodeWindowRig::Links() const {
    return window->wiring.GetConnectNodeItemsData();
}

// Orders are unique only within one window. If a body part and a panel part both have order 3,
// both lookups find an item, and the comparison of node pointers decides which one is meant.
Object& NodeWindowRig::PanelOf(const Node& node) const {
    for (const NodeUiBuilderController* panels : {&window->bodyPanels, &window->uiPanels}) {
        const NodeUiItem* item = panels->FindNodeByOrder(node.NodeOrder());
        if (item && item->node == &node) return *item->objNode;
    }
    throw std::logic_error(node.GetObject().name + " has no panel");
}

// The offset is added before the projection, so it is in world units, not pixels.
Vector2 NodeWindowRig::ScreenPoint(const Object& object, Vector2 offset) const {
    return camera->WorldToScreen(Point2(object.Require<RectTransform>().WorldPosition()) + Point2(offset));
}

void NodeWindowRig::Pick(const Node& node, TypePortNodeDirection direction, PortName port) {
    node.GetButtonByData(PortId(node, direction, port), direction)->Click();
}

// Success is read from the number of links: going from 3 to 4 gives true, while 3 before and after
// gives false, even if the clicks changed an existing link.
bool NodeWindowRig::Link(const Node& from, PortName output, const Node& to, PortName input) const {
    const std::size_t before = Links().size();
    Pick(from, TypePortNodeDirection::Output, output);
    Pick(to, TypePortNodeDirection::Input, input);
    return Links().size() > before;
}

std::vector<DetailItemInEditor> NodeWindowRig::PartList::GetAllDetails() const {
    std::vector<DetailItemInEditor> all;
    for (const auto& [order, item] : items) all.push_back(item);
    return all;
}

// An unknown order gives a default item rather than an error.
DetailItemInEditor NodeWindowRig::PartList::GetDetailByOrder(int order) const {
    const auto found = items.find(order);
    return found == items.end() ? DetailItemInEditor() : found->second;
}

}  // namespace vorlis
