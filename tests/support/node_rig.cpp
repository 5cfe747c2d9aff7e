/*
 * Builds a body and a panel with catalogue parts on them, connects the parts' nodes and keeps them
 * running. A test adds parts, then uses `Link` and `Feed`, then calls `Start`; nodes do no work in
 * frames before that. Connected ports share one value cell, so a value written to an output is
 * what the linked inputs read, with no copying in between.
 */
#include "support/node_rig.h"

#include <algorithm>
#include <stdexcept>

#include "content/catalogue/game_catalogue.h"
#include "core/catalogue/resource_loader.h"
#include "core/game_static_settings.h"
#include "core/input/input_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "parts/base/detail.h"
#include "parts/damage/health_system.h"
#include "parts/flight/air_density_system.h"
#include "parts/flight/detail_dependency_factory.h"
#include "parts/flight/direction_detection_system.h"
#include "parts/flight/flip_velocity_transform_system.h"

namespace vorlis {
namespace {

// Runs the nodes in the order in which their parts were added, so within a frame a node sees fresh
// values from earlier ones and older values from later ones.
class NodeTicker : public Behaviour {
public:
    std::vector<Ref<Node>> nodes;

private:
    void OnFrame() override { Tick(&Node::NodeUpdate); }
    void OnPhysicsStep() override { Tick(&Node::NodeFixedUpdate); }

    void Tick(void (Node::*work)()) const {
        for (const Ref<Node>& node : nodes) {
            // A node may go while the ticker lives on, so each reference is tested every time.
            if (node) (node.Get()->*work)();
        }
    }
};

std::shared_ptr<ValuePortNode> OutputCell(const Node& node, PortName output) {
    return node.GetOutputPort(PortId(node, TypePortNodeDirection::Output, output));
}

}  // namespace

NodeRig::NodeRig(DriverOptions options) : driver(options) {
    Scene& scene = driver.GetScene();
    scene.Services().BindNew<ResourceLoader>(GameCatalogue).LoadResources();
    scene.Services().Bind<IInputController>(std::make_unique<MouseInputController>());
    camera = &scene.Services().Bind(scene.AddObject("Camera").Add<Camera>());
    camera->orthographicSize = GameStaticSettings::CameraDimensionAt1SizeOfCustomCanvas;

    Object& bodyObject = scene.AddObject("Body");
    body = &bodyObject.Add<Rigidbody2D>();
    body->mass = 1000;
    // Without gravity the body moves only by what the parts and the test do to it.
    body->gravityScale = 0;
    bodyObject.Add<DirectionDetectionSystem>().SetRigidbody2D(*body);
    bodyObject.Add<AirDensitySystem>().Init(bodyObject.GetTransform());
    bodyObject.Add<FlipVelocityTransformSystem>().Init(*body, bodyObject.GetTransform());
    panel = &scene.AddObject("Ui");
}

Object& NodeRig::AddPart(std::string_view part, Vector2 at) {
    const auto& catalogue = driver.GetScene().Services().Get<ResourceLoader>();
    const DetailInfo& entry = FindPart(catalogue, part);
    // Parts from the world catalogue go on the body, and the others on the interface panel.
    Object& parent = catalogue.GetDetailInfoWorld(part) ? body->GetObject() : *panel;
    Object& object = parent.AddChild(entry.nameDetailSave, entry.detailTemplateGame);
    object.GetTransform().SetLocalXY(at);
    parts.push_back(&object);
    // The part is already in the list, so numbers start at 1.
    object.Require<Detail>().Init(entry.nameDetailSave, static_cast<int>(parts.size()));
    return object;
}

Node& NodeRig::Add(std::string_view part, Vector2 at, const NodeData* settings) {
    Node& node = AddPart(part, at).Require<Node>();
    // `AddPart` has just added the part, so the size is the same number its `Detail` received.
    node.NodeInit(static_cast<int>(parts.size()));
    node.SetNodeData(settings);
    return node;
}

void NodeRig::Link(const Node& from, PortName output, Node& to, PortName input) {
    to.SetInputPort(OutputCell(from, output), PortId(to, TypePortNodeDirection::Input, input));
}

// The reference points into a cell that `fedCells` and the port share, not into the container, so
// it stays good when more inputs are fed. Writing to it later changes the input.
float& NodeRig::Feed(Node& node, PortName input, float value) {
    const auto& cell = fedCells.emplace_back(std::make_shared<ValuePortNode>());
    node.SetInputPort(cell, PortId(node, TypePortNodeDirection::Input, input));
    return cell->value = value;
}

void NodeRig::Start() {
    Object& bodyObject = body->GetObject();
    DetailDependencyFactory factory;
    factory.Init(*camera, driver.GetScene().Services().Get<IInputController>());
    factory.SetAircraftComponent(*body, bodyObject, bodyObject.Require<DirectionDetectionSystem>(),
                                 bodyObject.Require<AirDensitySystem>(),
                                 bodyObject.Require<FlipVelocityTransformSystem>());
    // Every part gets its dependencies before the first `NodeStart`, so a node can use them there.
    factory.InitDependency(parts);

    auto& ticker = driver.GetScene().AddObject("Ticker").Add<NodeTicker>();
    for (const Object* part : parts) {
        // Parts without a node are skipped here, though they did get their dependencies.
        if (auto* node = part->Get<Node>()) ticker.nodes.emplace_back(node)->NodeStart();
    }
}

void NodeRig::SetHealth(const Node& node, float fraction) {
    auto& health = node.GetObject().Require<HealthSystem>();
    // A part that is to die takes more than it has, so that rounding cannot leave it alive.
    const float loss = fraction > 0 ? health.GetCurrentHealth01() - fraction : 2;
    // The loss is a share of full health: going from 1 to 0.25 with a `detailHealth` of 200 deals
    // 0.75 * 200 = 150. A fraction of 0 deals 400.
    health.TakeDamage(loss * health.detailHealth);
}

// A number is taken as the id without checking that such a port exists. A text is compared with
// the headers in that direction, and the first equal one wins.
int PortId(const Node& node, TypePortNodeDirection direction, PortName name) {
    if (const int* id = std::get_if<int>(&name)) return *id;
    const std::string header = std::get<const char*>(name);
    for (const Port* port : node.Ports(direction)) {
        if (port->header == header) return port->id;
    }
    throw std::logic_error(node.GetObject().name + " has no such port: " + header);
}

// The world catalogue is asked first, in keeping with `AddPart`, which puts a part found there on
// the body.
const DetailInfo& FindPart(const ResourceLoader& catalogue, std::string_view name) {
    if (const DetailInfo* entry = catalogue.GetDetailInfoWorld(name)) return *entry;
    if (const DetailInfo* entry = catalogue.GetDetailInfoUi(name)) return *entry;
    throw std::logic_error("The catalogue has no part " + std::string(name));
}

std::vector<std::string> PartsWithNodes(const Driver& driver) {
    std::vector<std::string> names;
    const auto consider = [&](const DetailInfo& entry) {
        // Whether a part has a node shows only on a built object, so each is created from its
        // editor template. It stays in the scene, switched off.
        Object& part = driver.GetScene().AddObject(entry.nameDetailSave, entry.detailTemplateEditor);
        if (part.Get<Node>()) names.push_back(entry.nameDetailSave);
        part.SetActive(false);
    };
    std::ranges::for_each(GameCatalogue().All(asset_folders::bodyParts), consider);
    std::ranges::for_each(GameCatalogue().All(asset_folders::panelParts), consider);
    return names;
}

// Refers to the cell itself, so it is good only as long as something else owns that cell; the
// pointer fetched here is gone on return.
float& Output(const Node& node, PortName output) {
    return OutputCell(node, output)->value;
}

}  // namespace vorlis
