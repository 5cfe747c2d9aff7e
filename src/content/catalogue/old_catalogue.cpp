/*
 * Gives the old part system its catalogue and a sample aeroplane made from it. Each part's look is
 * a function that fills an `Object`; `Entry` wraps it in a template that adds the components every
 * old part carries, and `AddOldCatalogue` hands the entries to an `OldResourceLoader`.
 * `OldSampleBuild` names parts by the same strings as those entries, so a part renamed in one has
 * to be renamed in the other. Its links name parts by their place in the build's lists, so the
 * order of those lists matters as well.
 */
#include "content/catalogue/old_catalogue.h"

#include "content/catalogue/game_catalogue.h"
#include "content/effects/materials.h"
#include "content/scenes/old_node_window.h"
#include "content/templates/paint.h"
#include "content/theme/theme.h"
#include "core/localization/localization_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "legacy/catalogue/old_resource_loader.h"
#include "legacy/nodes/old_node_types.h"
#include "legacy/parts/old_detail.h"
#include "legacy/parts/old_mesh_maker.h"
#include "legacy/tools/old_mesh_edit_controller.h"
#include "legacy/window/old_selection_item_movement_system.h"
#include "parts/geometry/point_mesh_maker.h"

namespace vorlis {
namespace {

// A smaller z is nearer the viewer: a piece lies just in front of its part at 0, and a plate at 1
// lies behind.
constexpr double pieceDepth = -0.01;
/// A handle takes presses ahead of every part, however many layers there are.
constexpr double arrowDepth = -1e6;
constexpr float arrowOutline = 0.05f;
constexpr float plateShading = 0.12f;
constexpr float needleRest = 135;  ///< degrees

void AddArrow(Object& handle, std::string name, DirectionPointMoveArrow direction, Color color,
              std::vector<Point2> outline) {
    Object& arrow = handle.AddChild(std::move(name));
    arrow.GetTransform().SetLocalZ(arrowDepth);
    // One outline serves for both press and picture: it becomes the collider, and the mesh is
    // generated from that, so the arrow can be pressed exactly where it is drawn.
    PointMeshMaker::GenerateMesh(arrow.Add<PolygonCollider2D>(std::move(outline)), arrow.Add<MeshFilter>());
    auto& renderer = arrow.Add<MeshRenderer>();
    renderer.color = color;
    renderer.outlineWidth = arrowOutline;
    renderer.sortingLayerName = sorting_layers::overlay;

    auto& controller = arrow.Add<OldPoinArrowMoveController>();
    // The arrow moves the handle rather than itself, so all three arrows of a handle act on the
    // same object and stay together.
    controller.bodyMoveObj = &handle;
    controller.directionPointMoveArrow = direction;
}

void PointHandle(Object& handle) {
    handle.tag = OldMeshEditController::arrowTag;
    // The three shapes keep clear of each other, so a press falls on one arrow only. The X arrow
    // starts at 0.42, while the square ends at 0.25 and the Y arrow reaches no further right than
    // 0.24. Y is the X arrow turned by 90 degrees.
    AddArrow(handle, "X", DirectionPointMoveArrow::X, paint::red, {{0.42, -0.24}, {0.9, 0}, {0.42, 0.24}});
    AddArrow(handle, "Y", DirectionPointMoveArrow::Y, paint::glass, {{0.24, 0.42}, {0, 0.9}, {-0.24, 0.42}});
    AddArrow(handle, "XY", DirectionPointMoveArrow::XY, theme::accent,
             {{-0.25, -0.25}, {0.25, -0.25}, {0.25, 0.25}, {-0.25, 0.25}});
}

void Polygon(Object& part) {
    part.Add<OldDetailMesh>();
    // A new plate starts as a square of one unit around the part's origin. Both "Plate" and
    // "Board" use this look.
    part.Add<PolygonCollider2D>(std::vector<Point2>{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}});
    part.Add<MeshFilter>();
    auto& renderer = part.Add<MeshRenderer>();
    renderer.material = PlateMaterial();
    renderer.shading = plateShading;
    part.Add<OldMeshMaker>().useColider = true;
    // The function itself is handed over as the template; no handle is made at this point.
    part.Add<OldMeshEditController>().SetArrowTemplate(PointHandle);
}

/// Draws the part as one picture, which is also what the pointer finds.
SpriteRenderer& Picture(Object& part, std::string_view picture) {
    auto& renderer = part.Add<SpriteRenderer>(LoadSprite(picture));
    // The box copies the size and centre of the sprite's area, so it also fits a picture whose
    // middle is not at the part's origin.
    part.Add<BoxCollider>(renderer.Area().Size(), renderer.Area().Center());
    return renderer;
}

// A piece gets no collider, so the part must have its own, either from `Picture` or from a
// `BoxCollider` added directly, as in `Propeller` and `Switch`.
SpriteRenderer& Piece(Object& part, const std::string& picture) {
    Object& piece = part.AddChild(picture);
    piece.GetTransform().SetLocalZ(pieceDepth);
    return piece.Add<SpriteRenderer>(LoadSprite(picture));
}

template <class T>
T& AddNode(Object& part) {
    auto& node = part.Add<T>();
    // The text is looked up by the object's name, which must therefore be set before the look
    // runs: an object called "Battery" asks for "OldPart_Battery".
    node.nameDetail = Localize("OldPart_" + part.name);
    return node;
}

void Wing(Object& part) {
    Picture(part, "wings/wing_medium").material = PaintMaskMaterial();
}

void Engine(Object& part) {
    Picture(part, "engines/piston");
    part.Add<OldNodeEngineTypeA>();
}

void Propeller(Object& part) {
    part.Add<BoxCollider>(Vector2(0.45f, 1.9f));
    const SpriteRenderer& blades = Piece(part, "rotors/propeller_blades");
    Piece(part, "rotors/propeller_spinner").color = paint::red;

    auto& spin = part.Add<Animator>();
    // The blades turn about the x axis, which runs along the propeller's shaft, so from the side
    // they shorten and lengthen instead of wheeling round. The curve goes evenly from 0 to 360
    // degrees, and since both ends are the same pose, a repeat shows no jump.
    spin.tracks = {TurnTrack(blades.GetTransform(), Curve::Linear({{0, 0}, {1, 360}}), {1, 0, 0})};
    // The blades rest until something raises the speed, and the node is given the animator for
    // that.
    spin.speed = 0;
    AddNode<OldNodeAirplaneScrew>(part).animScrew = &spin;
}

void Switch(Object& part) {
    part.Add<BoxCollider>(Vector2(0.44f, 0.8f));
    auto& node = AddNode<OldNodeButtonToggleSwitch>(part);
    // Both pictures are made at once in the same spot and the node gets their objects, so changing
    // the switch is a matter of which one is active. It starts as off.
    node.SpriteOff = &Piece(part, "panel/switch_off").GetObject();
    node.SpriteOn = &Piece(part, "panel/switch_on").GetObject();
    node.SpriteOn->SetActive(false);
}

void Gauge(Object& part) {
    Picture(part, "panel/gauge_dial");
    SpriteRenderer& needle = Piece(part, "panel/gauge_needle");
    needle.color = paint::amber;
    needle.GetTransform().SetLocalAngle(needleRest);
    Piece(part, "panel/gauge_cap");
    AddNode<OldNodeSensor>(part);
}

OldDescriptionItem Entry(const std::string& name, std::string_view icon, const ObjectTemplate& look) {
    OldDescriptionItem entry;
    entry.name = name;
    entry.icone = LoadSprite(icon);
    // The name and the look are captured by value, because the template is run after this call has
    // returned. The look goes first so that `GetOrAdd` can use a detail component it has already
    // added, and makes one only if it finds none.
    entry.templateDetail = [name, look](Object& part) {
        look(part);
        part.GetOrAdd<OldDetail>().Name = name;
        part.Add<OldSelectedDetail>();
    };
    return entry;
}

OldDescriptionItem Entry(const std::string& name, OldTypeDetail family, std::string_view icon,
                         const ObjectTemplate& look) {
    // The type of the family argument picks the overload: an `OldTypeDetail` comes here and leaves
    // `typeDetailAbsolute` at its default, while an `OldTypeUiDetail` picks the one below, which
    // marks the entry as a panel part.
    OldDescriptionItem entry = Entry(name, icon, look);
    entry.typeDetail = family;
    return entry;
}

OldDescriptionItem Entry(const std::string& name, OldTypeUiDetail family, std::string_view icon,
                         const ObjectTemplate& look) {
    OldDescriptionItem entry = Entry(name, icon, look);
    entry.typeDetailAbsolute = OldTypeDetailAbsolute::UIDetail;
    entry.typeUiDetail = family;
    return entry;
}

/// A body part that is one picture, which is its icon too, and carries a node if a type is given.
template <class Node = void>
OldDescriptionItem Simple(const std::string& name, OldTypeDetail family, const char* picture) {
    // With `Node` left as void, as for "Wheel" and "Pilot", the part is a picture without a node.
    // The lambda keeps only the pointer to the picture's name, so callers pass string literals.
    return Entry(name, family, picture, [picture](Object& part) {
        Picture(part, picture);
        if constexpr (!std::is_void_v<Node>) AddNode<Node>(part);
    });
}

DetailJson Part(std::string name, Vector2 at) {
    DetailJson part;
    part.Name = std::move(name);
    part.Position = Vector3(at, 0);
    return part;
}

/// Plates lie behind the plain parts.
DetailMeshJson Plate(std::string name, Vector2 at, std::initializer_list<Vector2> outline, std::string texture,
                     Color color) {
    DetailMeshJson plate;
    plate.Name = std::move(name);
    plate.Position = Vector3(at, 1);
    plate.points.assign(outline.begin(), outline.end());
    plate.BaseTextureName = std::move(texture);
    plate.BaseColor = color;
    plate.layer1TextureName = plate.layer2TextureName = "clear";
    return plate;
}

}  // namespace

OldResourceLoader& AddOldCatalogue(Object& object) {
    auto& loader = object.Add<OldResourceLoader>();
    // The result of `First` is dereferenced straight away, so the game's catalogue must hold an
    // entry in the textures folder. If nothing has asked for that catalogue yet, this call builds
    // it.
    loader.textureInfo = *GameCatalogue().First(asset_folders::textures);
    loader.nodeInfo = OldNodeInfo();
    loader.constructionDetailInfo = {
        Entry("Plate", OldTypeDetail::Body, "icons/plate", Polygon),
        Entry("Wing", OldTypeDetail::Wing, "icons/wing_medium", Wing),
        Simple("Wheel", OldTypeDetail::Chassis, "wheels/wheel"),
        Simple("Pilot", OldTypeDetail::Seating, "decor/pilot"),
        Entry("Engine", OldTypeDetail::Engine, "icons/piston_engine", Engine),
        Entry("Propeller", OldTypeDetail::Screw, "icons/propeller", Propeller),
        Simple<OldNodeFuel>("FuelTank", OldTypeDetail::FuelTank, "fuel/tank_small"),
        Simple<OldNodeBattery>("Battery", OldTypeDetail::Battery, "power/battery"),
        Simple<OldNodeStarter>("Starter", OldTypeDetail::Starter, "engines/starter"),
        Simple<OldNodeCooling>("Radiator", OldTypeDetail::Cooling, "power/radiator"),
        Entry("Board", OldTypeUiDetail::Panel, "icons/panel_plate", Polygon),
        Entry("Switch", OldTypeUiDetail::Button, "panel/switch_on", Switch),
        Entry("Gauge", OldTypeUiDetail::Value, "icons/gauge", Gauge),
    };
    return loader;
}

BuildAirplane OldSampleBuild() {
    BuildAirplane build;
    // The first six entries must keep the order of `BodyPlace` below. The pilot, the wing and the
    // wheels have no links, so they come after.
    build.WorldDetails = {
        Part("Engine", {1.4f, 0.1f}),    Part("Propeller", {2.1f, 0.1f}), Part("FuelTank", {-0.9f, 0.05f}),
        Part("Battery", {-0.9f, 0.45f}), Part("Starter", {1.4f, 0.52f}),  Part("Radiator", {0.7f, 0.1f}),
        Part("Pilot", {0, 0.3f}),        Part("Wing", {-0.1f, 1.2f}),     Part("Wheel", {1.2f, -0.9f}),
        Part("Wheel", {-0.7f, -0.9f}),
    };
    // Outlines are relative to the plate's position, and neighbours are made to meet. The first
    // plate's left side is at 0.3 - 1.6 = -1.3, and the second's right side at -2.2 + 0.9 = -1.3.
    build.WorldDetailsMesh = {
        Plate("Plate", {0.3f, -0.4f}, {{-1.6f, 0.2f}, {-1.6f, -0.1f}, {-1.1f, -0.3f}, {1.2f, -0.3f}, {1.6f, 0.2f}},
              "rivets", paint::cream),
        Plate("Plate", {-2.2f, 0}, {{-1.1f, 0.3f}, {-1.1f, 0.1f}, {0.9f, -0.5f}, {0.9f, 1.1f}}, "panels", paint::cream),
        Plate("Plate", {-2.9f, 0.9f}, {{-0.4f, -0.6f}, {0.6f, -0.2f}, {-0.1f, 0.6f}, {-0.5f, 0.6f}}, "plain",
              paint::red),
    };
    build.UiDetails = {Part("Switch", {-1.4f, 0}), Part("Gauge", {0.3f, 0})};
    build.UiDetailsMesh = {Plate("Board", {-0.3f, 0}, {{-2.2f, -1.1f}, {2.2f, -1.1f}, {1.8f, 1.1f}, {-1.8f, 1.1f}},
                                 "tread_plate", paint::metal)};

    // These values are indices: `engine` is 0 and `radiator` is 5 in `WorldDetails`, while
    // `startSwitch` is 0 and `gauge` is 1 in `UiDetails`.
    enum BodyPlace { engine, propeller, tank, battery, starter, radiator };
    enum PanelPlace { startSwitch, gauge };
    constexpr auto body = OldTypeDetailAbsolute::WorldDetail;
    constexpr auto panel = OldTypeDetailAbsolute::UIDetail;
    // Each end of a link also says which list its place counts in, since 0 alone could mean the
    // engine or the switch.
    build.NodeConnectionData = {
        {tank, 0, body, engine, 0, body},          {starter, 0, body, engine, 1, body},
        {radiator, 0, body, engine, 2, body},      {battery, 0, body, starter, 0, body},
        {startSwitch, 0, panel, starter, 1, body}, {engine, 0, body, propeller, 0, body},
        {engine, 1, body, gauge, 0, panel},
    };
    // The upper right stays free, since the panels of new parts appear there.
    const std::array<Vector2, 8> panels{{{0.3f, -0.2f},
                                         {2.6f, -0.8f},
                                         {-2.2f, 1.5f},
                                         {-4.4f, 0.7f},
                                         {-2.2f, 0.1f},
                                         {-2.2f, -1.5f},
                                         {-4.4f, -0.7f},
                                         {2.6f, -1.7f}}};
    // The eight positions match the eight parts with a node, six from the body and two from the
    // panel. `order` is the index in this array, so 7 goes with {2.6, -1.7}.
    for (int order = 0; order < std::ssize(panels); ++order) build.NodeTransformData.push_back({order, panels[order]});
    return build;
}

}  // namespace vorlis
