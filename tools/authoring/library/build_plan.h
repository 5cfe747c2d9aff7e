#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "world/records/aircraft_build_data.h"

namespace vorlis {

class CenterOfMassCalculator;
class Detail;
class Node;
struct DetailInfo;

/// One part of a `BuildPlan`, to which the calls do what the designers' tools would. They chain, and throw when the
/// part does not have what they act on.
class PlannedPart {
public:
    PlannedPart(Detail& detail, TypeWindow window) : detail(detail), window(window) {}

    Object& GetObject() const;
    int Order() const;

    PlannedPart& Turn(float degrees);
    PlannedPart& Size(float scale) { return Size({scale, scale}); }
    PlannedPart& Size(Vector2 scale);
    PlannedPart& Mirror();

    /// Gives a plate its outline, in its own space.
    PlannedPart& Shape(std::vector<Point2> outline);
    PlannedPart& Paint(Color color, int layer = 0);
    /// A texture of the catalogue, tinted.
    PlannedPart& Cover(std::string_view texture, Color color, int layer = 0);
    PlannedPart& PlaceTexture(int layer, float size, Vector2 offset = {}, float degrees = 0);
    /// Marks it for the X-ray.
    PlannedPart& SeeThrough();

    PlannedPart& Say(std::string text);
    PlannedPart& Anchor(int anchor);
    PlannedPart& InWindowPart(std::string name, Color color);

    /// The record of its node, which starts as the node's panel does in the designer.
    template <class Data>
    Data& Settings() const {
        return dynamic_cast<Data&>(NodeRecord());
    }
    PlannedPart& NameNode(std::string name);
    /// Puts its node's panel at a place in the node window, instead of in the column that its links suggest.
    PlannedPart& NodeAt(Vector2 position);

private:
    friend class BuildPlan;

    NodeData& NodeRecord() const;

    Detail& detail;
    TypeWindow window;
    std::unique_ptr<NodeData> nodeRecord;
    Bounds nodePanel;  ///< around the panel's own position
    bool nodePlaced = false;
    std::vector<const PlannedPart*> feeders;  ///< the parts linked to its inputs
};

/// Writes a vehicle's record from the names of catalogue entries. It needs a running engine, but not its scene.
///
///     BuildPlan plan;
///     plan.Plate({{-2, 0}, {2, 0}, {1, 1}, {-2, 1}}, Color::Red()).SeeThrough();
///     PlannedPart& pump = plan.Body("FuelPump", {0.5f, 0.4f});
///     PlannedPart& toggle = plan.Panel("Switch", {-6, -3}).Anchor(1);
///     plan.Wire(toggle, "Value", pump, "Active");
///     const AircraftBuildData build = plan.Build();
///
/// Each part stands in front of those before it. Parts last as long as their plan.
class BuildPlan {
public:
    /// A port by its label, or by its id where several share a label.
    using PortName = std::variant<std::string_view, int>;

    BuildPlan();
    ~BuildPlan();

    PlannedPart& Body(std::string_view name, Vector2 at = {});
    /// A hull plate with the given outline in the vehicle's space.
    PlannedPart& Plate(std::vector<Point2> outline, Color color);
    /// The standard screen reaches 7.68 to each side and 4.32 up and down.
    PlannedPart& Panel(std::string_view name, Vector2 at = {});

    /// Throws for a port that does not exist and for a link that the node window would refuse.
    void Wire(const PlannedPart& from, PortName output, PlannedPart& to, PortName input);

    /// Slides a body part along until the centre of mass is at `x`.
    void Balance(PlannedPart& ballast, float x) const;

    /// What the designer would save, `allTextures` included.
    AircraftBuildData Build() const;
    std::string Json() const;

private:
    struct Workshop;

    PlannedPart& Add(const DetailInfo* entry, std::string_view name, TypeWindow window, Vector2 at);
    CenterOfMassCalculator Weigh() const;
    /// Stands the nodes in columns, each to the right of those that feed it.
    void ArrangeNodes() const;

    std::unique_ptr<Workshop> workshop;
    std::deque<PlannedPart> parts;
    std::vector<ConnectNodeItemsData> links;
    int bodyCount = 0;
    int panelCount = 0;
};

}  // namespace vorlis
