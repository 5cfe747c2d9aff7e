/*
 * Parses a save's text into its record, adds or removes parts, nodes and links at random,
 * scrambles single fields and writes the record back as text. The public functions differ only in
 * the record type and JSON style they hand to one template, and overload resolution then picks the
 * matching way to rearrange. New aircraft parts are cloned from samples taken from the catalogue,
 * which also tell which ports a part has. Rearranging comes before scrambling, so what was just
 * added can be scrambled too.
 */
#include "library/mutators.h"

#include <array>
#include <map>

#include "authoring/library/build_plan.h"
#include "content/catalogue/game_catalogue.h"
#include "core/catalogue/catalogue.h"
#include "core/records/json_data_serializer.h"
#include "engine/scene/container.h"
#include "legacy/parts/build_airplane.h"
#include "library/extremes.h"
#include "library/field_scrambler.h"
#include "nodes/graph/connect_node_model.h"
#include "nodes/graph/node.h"
#include "world/records/map_build_data.h"

namespace vorlis {
namespace {

using Parts = std::vector<std::unique_ptr<DetailData>>;

constexpr int mostNewParts = 5;
// Also sets the odds in `AddLinks`: one try in 30 ignores the port types.
constexpr int mostNewLinks = 30;
constexpr float spread = 3;  ///< metres from the origin within which new parts land

/// A catalogue entry as the designer saves it when it is new.
struct Sample {
    TypeWindow window = TypeWindow::Body;
    std::unique_ptr<DetailData> part;
    std::unique_ptr<NodeData> node;
    std::vector<ConnectNodeItem> ports;
};

// The ports are read from the live node inside `plan`, so the plan has to outlive the loop over
// them. The saved part and node are moved out of `build` instead.
Sample TakeSample(const std::string& name, TypeWindow window) {
    const bool onBody = window == TypeWindow::Body;
    BuildPlan plan;
    const auto* node = (onBody ? plan.Body(name) : plan.Panel(name)).GetObject().Get<Node>();
    AircraftBuildData build = plan.Build();

    Sample sample{.window = window, .part = std::move((onBody ? build.DetailsBody : build.DetailsUi).front())};
    // An entry without a node keeps `node` null and `ports` empty, which `AddPart` and `PortsOf`
    // both allow for.
    if (!node) return sample;
    sample.node = std::move((onBody ? build.NodesBody : build.NodesUi).front());
    for (const auto side : {TypePortNodeDirection::Input, TypePortNodeDirection::Output}) {
        for (const Port* port : node->Ports(side)) {
            // The order 0 is a placeholder that `PortsOf` replaces with the order of a real part.
            sample.ports.push_back({window, node->Kind(), port->type, side, 0, port->id});
        }
    }
    return sample;
}

/// A sample of every part of a body or a control panel.
struct PartBin {
    std::vector<Sample> samples;

    PartBin() {
        for (const auto& entry : GameCatalogue().All(asset_folders::bodyParts)) {
            samples.push_back(TakeSample(entry.nameDetailSave, TypeWindow::Body));
        }
        for (const auto& entry : GameCatalogue().All(asset_folders::panelParts)) {
            samples.push_back(TakeSample(entry.nameDetailSave, TypeWindow::Ui));
        }
    }
};

// The lowest positive order that no part has: 1, 2 and 4 give 3, and an empty list gives 1.
int FreeOrder(const Parts& parts) {
    int order = 1;
    while (std::ranges::any_of(parts, [&](const auto& part) { return part->OrderDetail == order; })) ++order;
    return order;
}

/// Returns the copy's order.
int AddCopy(Parts& parts, const DetailData& original, Random& random) {
    std::unique_ptr<DetailData> copy = CloneRecord(original);
    copy->OrderDetail = FreeOrder(parts);
    // The depth is minus the order, so a copy with order 3 lies at -3 and shares its depth with no
    // other copy in the list.
    copy->Position = Vector3(random.InsideUnitCircle() * spread, -copy->OrderDetail);
    return parts.emplace_back(std::move(copy))->OrderDetail;
}

void AddPart(AircraftBuildData& build, Random& random) {
    const Sample& sample = AnyOf(RunState<PartBin>().samples, random);
    const bool onBody = sample.window == TypeWindow::Body;
    const int order = AddCopy(onBody ? build.DetailsBody : build.DetailsUi, *sample.part, random);
    // The cloned node has to carry its part's new order, the same number that `PortsOf` writes
    // into the ports.
    if (!sample.node) return;
    (onBody ? build.NodesBody : build.NodesUi).emplace_back(CloneRecord(*sample.node))->nodeOrder = order;
}

// Goes by the names of the parts, not by the nodes in the build. Two parts of a kind with three
// ports give six entries, each with its own part's order; a name that is not in the catalogue
// gives none.
std::vector<ConnectNodeItem> PortsOf(const AircraftBuildData& build) {
    std::vector<ConnectNodeItem> ports;
    for (const Sample& sample : RunState<PartBin>().samples) {
        for (const auto& part : sample.window == TypeWindow::Body ? build.DetailsBody : build.DetailsUi) {
            if (part->NameDetail != sample.part->NameDetail) continue;
            for (const ConnectNodeItem& port : sample.ports) ports.emplace_back(port).nodeOrder = part->OrderDetail;
        }
    }
    return ports;
}

/// Most join ports of one type, so that machines run, but the node window would refuse many of them.
void AddLinks(AircraftBuildData& build, Random& random) {
    const std::vector<ConnectNodeItem> ports = PortsOf(build);
    // Counts tries, not links: a first port without partners or a refused link uses one up, so the
    // loop ends in any case.
    for (int left = random.Range(1, mostNewLinks); left > 0 && !ports.empty(); --left) {
        const ConnectNodeItem& first = AnyOf(ports, random);
        const bool ofAnyType = OneIn(mostNewLinks, random);
        std::vector<ConnectNodeItem> partners;
        std::ranges::copy_if(ports, std::back_inserter(partners), [&](const ConnectNodeItem& port) {
            return port.IsOutput() != first.IsOutput() && (ofAnyType || port.typePort == first.typePort);
        });
        if (partners.empty()) continue;
        const std::array picks{first, AnyOf(partners, random)};
        if (const auto link = ConnectNodeModel::ConnectNode(picks)) build.Connections.push_back(*link);
    }
}

template <class Item>
void RemoveSome(std::vector<Item>& items, Random& random) {
    // Nothing that refers to a removed item is adjusted, so links and nodes can be left pointing
    // at parts that are gone.
    std::erase_if(items, [&](const Item&) { return OneIn(4, random); });
}

void Rearrange(AircraftBuildData& build, Random& random) {
    // A third of the builds grow. A quarter of the other two thirds shrink, which is a sixth of
    // all, and the remaining half go to the field scrambler as they are.
    if (OneIn(3, random)) {
        for (int left = random.Range(1, mostNewParts); left > 0; --left) AddPart(build, random);
        // Links come after the parts, so that the new parts can be joined as well.
        AddLinks(build, random);
    } else if (OneIn(4, random)) {
        RemoveSome(build.DetailsBody, random);
        RemoveSome(build.DetailsUi, random);
        RemoveSome(build.Connections, random);
        RemoveSome(OneIn(2, random) ? build.NodesBody : build.NodesUi, random);
    }
}

void Rearrange(MapBuildData& map, Random& random) {
    // The test for an empty list comes first, because `AnyOf` needs something to pick from.
    if (!map.DetailData.empty() && OneIn(4, random)) AddCopy(map.DetailData, *AnyOf(map.DetailData, random), random);
    if (OneIn(4, random)) RemoveSome(map.DetailData, random);
}

void Rearrange(BuildAirplane& build, Random& random) {
    if (!OneIn(4, random)) return;
    RemoveSome(build.WorldDetails, random);
    RemoveSome(build.UiDetails, random);
}

template <class Stored>
std::string Mutate(std::string_view json, Random& random, JsonStyle style = JsonStyle::Tagged) {
    const auto record = JsonDataSerializer::DeserializeJson<Stored>(json);
    Rearrange(*record, random);
    // Changes made through the slot land in `*record`, which is what gets serialised below.
    FieldSlot<Stored> slot(*record);
    ScrambleFields(slot, random);
    return JsonDataSerializer::SerializeToJsonString(*record, style);
}

}  // namespace

std::string MutateBuild(std::string_view json, Random& random) {
    return Mutate<AircraftBuildData>(json, random);
}

std::string MutateMap(std::string_view json, Random& random) {
    return Mutate<MapBuildData>(json, random);
}

std::string MutateOldBuild(std::string_view json, Random& random) {
    return Mutate<BuildAirplane>(json, random, JsonStyle::Untagged);
}

}  // namespace vorlis
