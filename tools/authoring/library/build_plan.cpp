/*
 * Builds a vehicle's record by spawning real parts in a scene that is never run, changing them
 * through their own interfaces and reading their data back. Parts come first, since links,
 * balancing and node columns work on those already added. Links are checked as they are made, and
 * the parts linked to an input are remembered so that the node panels can be laid out from them.
 * The build step then arranges the nodes, collects the records, renumbers the depths and measures
 * the vehicle.
 */
#include "authoring/library/build_plan.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

#include "content/catalogue/game_catalogue.h"
#include "core/catalogue/resource_loader.h"
#include "core/records/json_data_serializer.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "nodes/graph/connect_node_model.h"
#include "nodes/graph/node.h"
#include "nodes/panels/connect_node_controller.h"
#include "nodes/panels/node_ui_builder.h"
#include "parts/base/detail.h"
#include "parts/base/window_part_data.h"
#include "parts/geometry/center_of_mass_calculator.h"
#include "parts/geometry/combined_collider.h"
#include "parts/geometry/mass_detail.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

/// Between node panels, in widths of a panel.
constexpr double columnGap = 0.6;
// Measured in panel widths too, not heights: `ArrangeNodes` multiplies it by the width of the
// first panel in the column.
constexpr double rowGap = 0.12;

ResourceLoader LoadedCatalogue() {
    ResourceLoader loader(GameCatalogue);
    loader.LoadResources();
    return loader;
}

// Searches the ports of one side and takes the first match. Where several share a label the later
// ones can't be reached by it, so they have to be named by id.
ConnectNodeItem Pick(const PlannedPart& part, TypeWindow window, TypePortNodeDirection direction,
                     BuildPlan::PortName name) {
    const auto& node = part.GetObject().Require<Node>();
    const auto* label = std::get_if<std::string_view>(&name);
    for (const Port* port : node.Ports(direction)) {
        if (label ? port->header == *label : port->id == std::get<int>(name)) {
            return {window, node.Kind(), port->type, direction, part.Order(), port->id};
        }
    }
    const std::string shown = label ? std::string(*label) : std::to_string(std::get<int>(name));
    throw std::invalid_argument(fmt::format("{} has no port '{}' on that side", part.GetObject().name, shown));
}

/// Numbers the depths 0, -1, -2 and so on, as the designers keep them.
void Restack(const std::vector<std::unique_ptr<DetailData>>& records) {
    // Sorting pointers leaves the records in their order while the new numbers are written through
    // to them. Depths 0, -5, -2 become 0, -2, -1, and the stable sort lets equal depths keep the
    // order of the records.
    std::vector<float*> depths;
    for (const auto& record : records) depths.push_back(&record->Position.Z);
    std::ranges::stable_sort(depths, [](const float* first, const float* second) { return *first > *second; });
    for (int index = 0; index < std::ssize(depths); ++index) *depths[index] = static_cast<float>(-index);
}

}  // namespace

Object& PlannedPart::GetObject() const {
    return detail.GetObject();
}

int PlannedPart::Order() const {
    return detail.OrderDetail();
}

PlannedPart& PlannedPart::Turn(float degrees) {
    detail.GetTransform().SetLocalAngle(degrees);
    return *this;
}

// Multiplies the present scale instead of replacing it, so calls add up: `Size(2)` and then
// `Mirror()` gives -2 by 2, and a second `Mirror()` undoes the first.
PlannedPart& PlannedPart::Size(Vector2 scale) {
    detail.GetTransform().SetLocalScale(detail.GetTransform().LocalScale() * Vector3(scale, 1));
    return *this;
}

PlannedPart& PlannedPart::Mirror() {
    return Size({-1, 1});
}

PlannedPart& PlannedPart::Shape(std::vector<Point2> outline) {
    // The points go in before the mesh is generated, so that the mesh is made for the new outline.
    GetObject().Require<ICanAddPointInCollider>().GetDetailPolygonCollider().SetPoints(std::move(outline));
    PointMeshMaker::GenerateMesh(GetObject());
    return *this;
}

PlannedPart& PlannedPart::Paint(Color color, int layer) {
    auto* layers = dynamic_cast<IChangeColor*>(&detail);
    if (!layers || layer >= layers->GetColorLayerCount()) {
        throw std::invalid_argument(fmt::format("{} has no colour layer {}", GetObject().name, layer));
    }
    layers->SetColor(color, layer);
    return *this;
}

PlannedPart& PlannedPart::Cover(std::string_view texture, Color color, int layer) {
    const TextureInfo::TextureItem item = LoadedCatalogue().GetTextureItemByName(texture);
    // Compares the name of the texture found with the one asked for, so that another texture
    // handed back for an unknown name is refused instead of applied.
    if (item.texture->name != texture) throw std::invalid_argument(fmt::format("There is no texture '{}'", texture));
    GetObject().Require<IChangeTexture>().SetTexture(item.texture, layer);
    return Paint(color, layer);
}

PlannedPart& PlannedPart::PlaceTexture(int layer, float size, Vector2 offset, float degrees) {
    auto& layers = GetObject().Require<IDeepEditTexture>();
    layers.SetSize(size, layer);
    layers.SetOffsetX(offset.x, layer);
    layers.SetOffsetY(offset.y, layer);
    layers.SetRotate(degrees, layer);
    return *this;
}

PlannedPart& PlannedPart::SeeThrough() {
    GetObject().Require<IChangeTransparency>().ChangeTransparency(true);
    return *this;
}

PlannedPart& PlannedPart::Say(std::string text) {
    GetObject().Require<ITextDetail>().SetText(std::move(text));
    return *this;
}

PlannedPart& PlannedPart::Anchor(int anchor) {
    GetObject().Require<IUiDetail>().SetAnchor(anchor);
    return *this;
}

PlannedPart& PlannedPart::InWindowPart(std::string name, Color color) {
    GetObject().Require<IUiDetail>().SetWindowPart({std::move(name), color});
    return *this;
}

PlannedPart& PlannedPart::NameNode(std::string name) {
    NodeRecord().nodeName = std::move(name);
    return *this;
}

PlannedPart& PlannedPart::NodeAt(Vector2 position) {
    NodeRecord().position = position;
    // Keeps `ArrangeNodes` from overwriting the position when the plan is built.
    nodePlaced = true;
    return *this;
}

// Constness stops at the pointer, so the record can be changed through a const part.
// `ArrangeNodes` relies on this to write positions from a const plan.
NodeData& PlannedPart::NodeRecord() const {
    if (!nodeRecord) throw std::invalid_argument(GetObject().name + " has no node");
    return *nodeRecord;
}

/// A scene that never runs, in which the parts stand in their designer's form.
struct BuildPlan::Workshop {
    ResourceLoader catalogue = LoadedCatalogue();
    Scene scene{"Build plan"};
    Object& nodeWindow = scene.AddObject("Nodes");
    // Members are initialised in the order of declaration, and this one takes the catalogue and
    // the node window, so it has to stay below them.
    NodeUiBuilder nodePanels{catalogue, nodeWindow, nodeWindow.Add<ConnectNodeController>()};
};

BuildPlan::BuildPlan() : workshop(std::make_unique<Workshop>()) {}

// Defined here, where `Workshop` is complete, because `std::unique_ptr` can't delete a type that
// is only declared.
BuildPlan::~BuildPlan() = default;

PlannedPart& BuildPlan::Body(std::string_view name, Vector2 at) {
    return Add(workshop->catalogue.GetDetailInfoWorld(name), name, TypeWindow::Body, at);
}

PlannedPart& BuildPlan::Plate(std::vector<Point2> outline, Color color) {
    // The mean of the corners becomes the part's position, and the outline is shifted back by as
    // much, so the plate stays where it was drawn. For (-2, 0), (2, 0), (1, 1), (-2, 1) the mean
    // is (-0.25, 0.5), and the first corner becomes (-1.75, -0.5).
    Point2 middle;
    for (const Point2& point : outline) middle += point / static_cast<double>(outline.size());
    for (Point2& point : outline) point -= middle;
    return Body("Plate", middle).Shape(std::move(outline)).Paint(color);
}

PlannedPart& BuildPlan::Panel(std::string_view name, Vector2 at) {
    return Add(workshop->catalogue.GetDetailInfoUi(name), name, TypeWindow::Ui, at);
}

PlannedPart& BuildPlan::Add(const DetailInfo* entry, std::string_view name, TypeWindow window, Vector2 at) {
    if (!entry) throw std::invalid_argument(fmt::format("The catalogue has no '{}' for that window", name));
    // Body parts and panels are counted apart, each from 1. The first of a window thus stands at
    // depth 0 and the second at -1.
    const int order = window == TypeWindow::Body ? ++bodyCount : ++panelCount;
    Object& object = workshop->scene.AddObject(entry->nameDetailSave, entry->detailTemplateEditor);
    object.GetTransform().SetLocalPosition({at, 1 - order});
    auto& detail = object.Require<Detail>();
    detail.Init(entry->nameDetailSave, order);

    // A deque doesn't move its elements when it grows at the end, so the references given to
    // callers and the pointers in `feeders` stay valid as parts are added.
    PlannedPart& part = parts.emplace_back(detail, window);
    if (auto* node = object.Get<Node>()) {
        node->NodeInit(order);
        workshop->nodePanels.Init(window);
        // The panel is created at the origin so that its real size can be measured. Its corners,
        // taken to world space, then serve `ArrangeNodes` as offsets from the position of the
        // node.
        Object& panel = node->CreateUiNode(workshop->nodePanels, {});
        const Rect area = RectOf(panel).Area();
        const Pose& pose = panel.GetTransform().WorldPose();
        part.nodePanel = {pose.ToWorld(area.min), pose.ToWorld(area.max)};
        part.nodeRecord = node->GetNodeData();
    }
    return part;
}

void BuildPlan::Wire(const PlannedPart& from, PortName output, PlannedPart& to, PortName input) {
    const std::array picks{Pick(from, from.window, TypePortNodeDirection::Output, output),
                           Pick(to, to.window, TypePortNodeDirection::Input, input)};
    const std::optional<ConnectNodeItemsData> link = ConnectNodeModel::ConnectNode(picks);
    // `link` is tested before it is dereferenced, and the free port check looks at the links made
    // so far, so the order of `Wire` calls can decide which one is refused. Nothing is recorded
    // until all checks pass.
    if (!ConnectNodeModel::CompatibilityDataCheck(picks) || !link ||
        !ConnectNodeModel::CheckingForFreePort(*link, links)) {
        throw std::invalid_argument(fmt::format("Output {} of {} may not be linked to input {} of {}", picks[0].portId,
                                                from.GetObject().name, picks[1].portId, to.GetObject().name));
    }
    links.push_back(*link);
    to.feeders.push_back(&from);
}

// Places the mass of each body part at its position plus its own centre of mass offset. Panels
// weigh nothing here.
CenterOfMassCalculator BuildPlan::Weigh() const {
    CenterOfMassCalculator scales;
    for (const PlannedPart& part : parts) {
        if (part.window != TypeWindow::Body) continue;
        const auto& mass = part.GetObject().Require<MassDetail>();
        scales.AddItem(
            {part.detail.GetTransform().LocalPosition() + Point3(mass.GetCenterOfMassOffset(), 0), mass.GetMass()});
    }
    return scales;
}

void BuildPlan::Balance(PlannedPart& ballast, float x) const {
    const CenterOfMassCalculator scales = Weigh();
    // The ballast is already part of the total mass. With a build of mass 10 centred at 2 and a
    // target of 1, the moment is -10, so a ballast of mass 2 moves by -5. Parts added, moved or
    // resized later shift the centre again, so this call belongs after them.
    const float moment = (x - scales.CalculateCenterOfMass().x) * scales.CalculateBuildMass();
    Transform& place = ballast.detail.GetTransform();
    place.SetXY(place.XY() + Point2(moment / ballast.GetObject().Require<MassDetail>().GetMass(), 0));
}

void BuildPlan::ArrangeNodes() const {
    std::unordered_map<const PlannedPart*, int> columnOf;
    // A part's column is one more than the highest column among its feeders, or 0 without any. If
    // A feeds B, and both feed C, they get 0, 1 and 2.
    const std::function<int(const PlannedPart&)> findColumn = [&](const PlannedPart& part) {
        // A node met again on the way back from itself is part of a loop, and asks for no room there.
        if (const auto [known, isNew] = columnOf.try_emplace(&part, -1); !isNew) return known->second;
        int column = 0;
        for (const PlannedPart* feeder : part.feeders) column = std::max(column, findColumn(*feeder) + 1);
        // Looks the entry up again because the recursion may have inserted others and rehashed the
        // map, which invalidates iterators.
        return columnOf[&part] = column;
    };
    std::map<int, std::vector<const PlannedPart*>> columns;
    for (const PlannedPart& part : parts) {
        // A node placed by hand gets no column of its own, but still counts as a feeder and pushes
        // those it feeds to the right.
        if (part.nodeRecord && !part.nodePlaced) columns[findColumn(part)].push_back(&part);
    }

    // Centres the columns on zero: three stand at -1, 0 and 1, two at -0.5 and 0.5. Counting the
    // columns present, not their indices, closes the gap that hand-placed nodes may leave.
    double place = -static_cast<double>(columns.size() - 1) / 2;
    for (const auto& [index, column] : columns) {
        const double width = column.front()->nodePanel.Size().x;
        double top = 0;
        // Half the height of the whole stack, gaps included. Panels 100 wide and 200 and 100 high
        // have gaps of 12, so `top` starts at (212 + 112) / 2 = 162, and the second panel's upper
        // edge lies at -50.
        for (const PlannedPart* part : column) top += (part->nodePanel.Size().y + rowGap * width) / 2;
        for (const PlannedPart* part : column) {
            part->nodeRecord->position = Vector2(place * width * (1 + columnGap), top - part->nodePanel.max.y);
            top -= part->nodePanel.Size().y + rowGap * width;
        }
        ++place;
    }
}

AircraftBuildData BuildPlan::Build() const {
    // Has to come first, as the node records are copied below with their positions.
    ArrangeNodes();
    AircraftBuildData build;
    build.currentSpawnOrderBody = bodyCount + 1;
    build.currentSpawnOrderUi = panelCount + 1;
    build.Connections = links;

    std::vector<Object*> solid;
    for (const PlannedPart& part : parts) {
        const bool onBody = part.window == TypeWindow::Body;
        (onBody ? build.DetailsBody : build.DetailsUi).push_back(part.detail.GetDetailData());
        // Copies the record so that the part keeps its own and the plan can be built again.
        if (part.nodeRecord) (onBody ? build.NodesBody : build.NodesUi).push_back(CloneRecord(*part.nodeRecord));
        // Parts that are not active in the game are saved like the others but left out of the
        // vehicle's width and height.
        if (onBody && part.detail.ActiveInGame()) solid.push_back(&part.GetObject());
        if (const auto* pictures = part.GetObject().Get<IUseImportTexture>()) {
            for (int id = 0; id < pictures->GetTextureCount(); ++id) {
                build.allTextures.push_back(pictures->GetTextureById(id));
            }
        }
    }
    Restack(build.DetailsBody);
    Restack(build.DetailsUi);
    CombinedCollider bounds;
    bounds.CalculateCombinedBounds(solid);
    build.buildWidth = bounds.GetSizeWidth();
    build.buildHeight = bounds.GetSizeHeight();
    return build;
}

std::string BuildPlan::Json() const {
    return JsonDataSerializer::SerializeToJsonString(Build());
}

}  // namespace vorlis
