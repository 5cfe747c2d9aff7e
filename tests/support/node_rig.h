#pragma once

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "nodes/graph/node.h"
#include "support/driver.h"

namespace vorlis {

class Camera;
class ResourceLoader;
class Rigidbody2D;
struct DetailInfo;

/// A port by its header, or by its id where several share a header.
using PortName = std::variant<const char*, int>;

/// A weightless vehicle body to which a test adds catalogue parts, in their world form, and wires their nodes:
///
///     NodeRig rig;
///     Node& battery = rig.Add("Battery");
///     Node& starter = rig.Add("Starter");
///     rig.Link(battery, "Electricity", starter, "Electricity");
///     float& active = rig.Feed(starter, "Active", 1);
///     rig.Start();
///     rig.driver.RunSeconds(3);
///     EXPECT_GT(Output(starter, "Kw"), 0);
///
/// The nodes tick in the order they were added. A wrong part or port name throws.
class NodeRig {
public:
    Driver driver;

    explicit NodeRig(DriverOptions options = {});

    /// Adds a body or control-panel part. Its node is given `settings`, or no record at all.
    Node& Add(std::string_view part, Vector2 at = {}, const NodeData* settings = nullptr);
    template <class T>
    T& Add(std::string_view part, Vector2 at = {}) {
        return dynamic_cast<T&>(Add(part, at));
    }
    Node& Add(std::string_view part, const NodeData& settings) { return Add(part, {}, &settings); }

    /// Adds a part that has no node.
    Object& AddPart(std::string_view part, Vector2 at = {});

    static void Link(const Node& from, PortName output, Node& to, PortName input);
    /// Links an input to a cell of the test's own, which the test can go on writing and reading.
    float& Feed(Node& node, PortName input, float value = 0);

    /// Hands the parts their collaborators and starts their nodes; from here on they tick.
    void Start();
    /// Damages a started part down to a fraction of its health.
    static void SetHealth(const Node& node, float fraction);

    const std::vector<Object*>& Parts() const { return parts; }
    /// It weighs a tonne and starts at the origin, without gravity or drag.
    Rigidbody2D& Body() const { return *body; }
    /// Stays at the origin, with the size at which a control panel has scale 1.
    Camera& GetCamera() const { return *camera; }

private:
    Camera* camera;
    Rigidbody2D* body;
    Object* panel;
    std::vector<Object*> parts;
    std::vector<std::shared_ptr<ValuePortNode>> fedCells;
};

/// These two throw for a name that is not known.
int PortId(const Node& node, TypePortNodeDirection direction, PortName name);
const DetailInfo& FindPart(const ResourceLoader& catalogue, std::string_view name);

/// The catalogue names of the parts that carry a node.
std::vector<std::string> PartsWithNodes(const Driver& driver);

/// The value in an output's cell; a test may also write it, to drain a store.
float& Output(const Node& node, PortName output);

}  // namespace vorlis
