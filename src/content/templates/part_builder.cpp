/*
 * Turns the calls of a part's definition into components on one root object, which Finish then
 * completes. The drawing calls record the look, the pieces and the paint layers; Mass and Health
 * read the look at once, so it must be given before them, while Finish reads the records to choose
 * the part's class. Drawing also keeps a running front depth, which places later children before
 * earlier ones. The icon and the figures for the catalogue are gathered along the way.
 */
#include "content/templates/part_builder.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/effects/materials.h"
#include "core/audio/proximity_audio_camera.h"
#include "core/records/number_text.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/light_2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/pictures.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "parts/body/material_details.h"
#include "parts/body/sprite_details.h"
#include "parts/damage/fire_system.h"
#include "parts/damage/health_variants.h"
#include "parts/geometry/mass_detail.h"
#include "parts/panel/ui_material_details.h"
#include "parts/panel/ui_sprite_details.h"

namespace vorlis {
namespace {

/// Parts stand a whole unit apart in depth, so their pieces must stay well within half of one.
constexpr double pieceDepthStep = 0.01;
constexpr float plateShading = 0.16f;

/// The follow camera may be tens of metres from a part that should still be heard in full.
constexpr float fullVolumeDistance = 20;
// The fade thus runs over the 130 metres that follow fullVolumeDistance.
constexpr float silenceDistance = 150;

// Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole name is kept:
// "fuel/tank_small" becomes "tank_small", and "wheel" stays "wheel".
std::string FileNameOf(std::string_view picture) {
    return std::string(picture.substr(picture.rfind('/') + 1));
}

template <class T, class... Args>
T& AddGraphic(Object& object, Color color, Args&&... args) {
    object.Add<Canvas>();
    T& graphic = object.Add<T>(std::forward<Args>(args)...);
    graphic.color = color;
    // Lets a press pass through the graphic to the collider by which the part is found.
    graphic.blocksPointer = false;
    return graphic;
}

ColorChangeElement* AddElement(Object& root, const std::vector<SpriteRenderer*>& renderers) {
    ColorChangeElement* element = nullptr;
    if (renderers.size() == 1) {
        auto& one = root.Add<ColorChangeElementSprite>();
        one.spriteRenderer = renderers.front();
        element = &one;
    } else {
        auto& several = root.Add<ColorChangeElementSprites>();
        several.spriteRenderers = renderers;
        element = &several;
    }
    // Must follow the assignment of the renderers, since the default is the colour read back
    // through the element. PaintLayer has already put the layer's colour on them.
    element->defColor = element->GetColorLocal();
    return element;
}

}  // namespace

PartBuilder& PartBuilder::Picture(std::string_view picture) {
    // The part's own object is at depth 0, so what was drawn before it moves back instead.
    for (const auto& child : root.Children()) {
        // With two pieces at -0.01 and -0.02, frontDepth is -0.02, so each moves back by 0.03, to
        // 0.02 and 0.01. They keep their order, and both end up behind the picture at 0. Deeper
        // descendants move along with their parents.
        Transform& transform = child->GetTransform();
        transform.SetLocalZ(transform.LocalPosition().z - frontDepth + pieceDepthStep);
    }
    frontDepth = 0;
    look = Look::Picture;
    pieces.push_back(&Draw(root, picture));
    return *this;
}

PartBuilder& PartBuilder::PaintMask(std::string_view picture, Color main, Color trim, Color third) {
    // The material must be set before the picture is drawn, or Draw would fall back on the
    // ordinary one. The look must be set after it, because Picture sets a look of its own.
    material = PaintMaskMaterial(main, trim, third);
    Picture(picture);
    look = Look::PaintMask;
    return *this;
}

MeshRenderer& PartBuilder::Plate(std::vector<Point2> outline, Color color, PlatePaint paint) {
    // Mass, Health and AddDetail all branch on this look.
    look = Look::Plate;
    platePaint = paint;
    Outline(std::move(outline));
    Add<MeshFilter>();
    auto& renderer = Add<MeshRenderer>();
    renderer.material = PlateMaterial(color);
    renderer.shading = plateShading;
    return renderer;
}

Object& PartBuilder::Pivot(std::string name, Vector2 at, Object* parent) {
    Object& pivot = (parent ? *parent : root).AddChild(std::move(name));
    pivot.GetTransform().SetLocalXY(at);
    return pivot;
}

SpriteRenderer& PartBuilder::Piece(std::string_view picture, Vector2 at, Object* parent) {
    // Being listed in pieces is all that sets this apart from a free piece: the list feeds the
    // part's class, the health's scorching and the pick box.
    return *pieces.emplace_back(&FreePiece(picture, at, parent));
}

SpriteRenderer& PartBuilder::Tinted(std::string_view picture, Color color, Vector2 at, Object* parent) {
    SpriteRenderer& piece = Piece(picture, at, parent);
    PaintLayer({&piece}, color);
    return piece;
}

PartBuilder& PartBuilder::PaintLayer(std::vector<SpriteRenderer*> layerPieces, Color color) {
    // The colour is kept only on the renderers; AddSpriteDetail and AddElement take it from there
    // when the part is finished.
    for (SpriteRenderer* piece : layerPieces) piece->color = color;
    paintLayers.push_back(std::move(layerPieces));
    return *this;
}

SpriteRenderer& PartBuilder::FreePiece(std::string_view picture, Vector2 at, Object* parent) {
    return Draw(AddInFront(FileNameOf(picture), at, parent), picture);
}

Text& PartBuilder::Lettering(std::string text, float size, Color color, Vector2 at) {
    const TextStyle style{.font = Font::Bold, .fontSize = size, .horizontal = HorizontalAlign::Centre};
    return AddGraphic<Text>(AddInFront("Lettering", at, nullptr), color, std::move(text), style);
}

Image& PartBuilder::Shape(Vector2 size, float radius, Color color, Vector2 at) {
    auto& image = AddGraphic<Image>(AddInFront("Shape", at, nullptr), color);
    image.radius = radius;
    image.GetRect().SetSize(size);
    return image;
}

Object& PartBuilder::Effect(std::string name, const ObjectTemplate& effect, Vector2 at, Object* parent) {
    Object& object = AddInFront(std::move(name), at, parent);
    effect(object);
    return object;
}

PartBuilder& PartBuilder::Box(Vector2 size, Vector2 offset) {
    Add<BoxCollider>(size, offset);
    return *this;
}

PartBuilder& PartBuilder::Circle(float radius, Vector2 offset) {
    Add<CircleCollider>(radius, offset);
    return *this;
}

PartBuilder& PartBuilder::Outline(std::vector<Point2> points) {
    Add<PolygonCollider2D>(std::move(points));
    return *this;
}

PartBuilder& PartBuilder::Mass(float mass, Vector2 centre) {
    // A plate's size can change, so its mass is given by area, and the figure is listed with the
    // matching unit. The look must therefore be known by now.
    const bool byArea = look == Look::Plate;
    MassDetail& massDetail = byArea ? Add<MeshDetailMass>() : Add<MassDetail>();
    massDetail.mass = Stat("Mass", mass, byArea ? "kg_m2" : "kg");
    massDetail.centerOfMassOffset = centre;
    return *this;
}

PartBuilder& PartBuilder::Health(float health) {
    if (look == Look::Plate) {
        HealthAs<MeshDeformationHealthSystem>(health);
    } else {
        // The first piece is the one handed to the health system. With nothing drawn yet, at(0)
        // throws instead of leaving a dangling pointer.
        HealthAs<MaterialHealthSystem>(health).spriteRenderer = pieces.at(0);
    }
    return *this;
}

HealthSystem& PartBuilder::GetHealth() const {
    return root.Require<HealthSystem>();
}

PartSound PartBuilder::Sound(std::string_view group) {
    auto& source = Add<AudioSource>();
    source.group = group;
    auto& proximity = Add<ProximityAudioCamera>();
    proximity.audioSource = &source;
    proximity.minDist = fullVolumeDistance;
    proximity.maxDist = silenceDistance;
    return {source, proximity};
}

FireSystem& PartBuilder::Fire(Vector2 at) {
    const Object& flames = Effect("Fire", FireEffect, at);
    const PartSound roar = Sound("Effects");
    auto& fire = Add<FireSystem>();
    fire.fireParticleSystem = flames.GetInChildren<ParticleSystem>();
    fire.fireLight2D = flames.GetInChildren<Light2D>();
    fire.fireAudioSource = &roar.source;
    fire.fireProximityAudioCamera = &roar.proximity;
    fire.fireAudioClip = LoadClip("effects/fire_loop");
    // Looked up once, so health must be given before the fire; otherwise this is null.
    fire.healthSystem = root.Get<HealthSystem>();
    return fire;
}

PartBuilder& PartBuilder::FixedSize() {
    fixedSize = true;
    return *this;
}

PartBuilder& PartBuilder::FixedRotation() {
    fixedRotation = true;
    return *this;
}

PartBuilder& PartBuilder::NeverMirrored() {
    neverMirrored = true;
    return *this;
}

PartBuilder& PartBuilder::Icon(std::string_view picture) {
    icon = LoadSprite(picture);
    return *this;
}

// Returns the value unchanged, so one number serves both the list and the node: Stat("Capacity",
// 120, "l") lists 120 under "Stat_Capacity" and "Unit_l". An empty unit stays empty and gets no
// key.
float PartBuilder::Stat(std::string_view name, float value, std::string_view unit) {
    characteristics.push_back(
        {fmt::format("Stat_{}", name), FormatNumber(value), unit.empty() ? "" : fmt::format("Unit_{}", unit)});
    return value;
}

void PartBuilder::Finish() {
    Detail* own = root.Get<Detail>();
    // A class added by the definition wins, and the look then has no say in it.
    Detail& detail = own ? *own : AddDetail();
    // The flags only ever forbid. Where one is unset, the detail keeps whatever it had.
    if (fixedSize) detail.canChangeScale = false;
    if (fixedRotation) detail.canChangeRotation = false;
    if (neverMirrored) detail.canChangeFlip = false;
    // Gives a part that never called Mass a mass component with its defaults, and leaves an
    // existing one alone.
    root.GetOrAdd<MassDetail>();

    // Panel parts get a pick box in both forms, body parts only in the designer's form, and map
    // parts in neither.
    if (kind == PartKind::Panel || (kind == PartKind::Body && !InWorld())) MakePickable();
    if (kind == PartKind::Panel) PutOnPanel();
}

void PartBuilder::PutOnPanel() {
    // All the renderers get the same layer and order, so these cannot rank the pieces within the
    // part; that is left to their depths.
    for (Renderer* renderer : root.GetAllInChildren<Renderer>()) {
        renderer->sortingLayerName = sorting_layers::customUi;
        renderer->sortingOrder = panelSortingOrder;
    }
    root.SetLayer(layers::panel);
    // Colliders may sit on children, whose own objects need the layer too.
    for (Collider* collider : root.GetAllInChildren<Collider>()) collider->GetObject().SetLayer(layers::panel);
}

SpriteRenderer& PartBuilder::Draw(Object& object, std::string_view picture) {
    auto& renderer = object.Add<SpriteRenderer>(LoadSprite(picture));
    // The first drawing creates the material and later ones reuse it, which is how the pieces come
    // to share it.
    if (!material) material = PartMaterial();
    renderer.material = material;
    // Only the first picture becomes the icon by itself; a call to Icon replaces it, whether made
    // before or after.
    if (!icon) icon = renderer.sprite;
    return renderer;
}

Object& PartBuilder::AddInFront(std::string name, Vector2 at, Object* parent) {
    Object& object = Pivot(std::move(name), at, parent);
    frontDepth -= pieceDepthStep;
    double depth = frontDepth;
    // Turns a depth measured from the root into one measured from the parent. A child hung on a
    // piece at -0.01 and due at -0.02 gets -0.02 + 0.01 = -0.01. The parent must be the root or
    // lie below it, since the walk stops only at the root.
    for (const Object* above = object.Parent(); above != &root; above = above->Parent()) {
        depth -= above->GetTransform().LocalPosition().z;
    }
    object.GetTransform().SetLocalZ(depth);
    return object;
}

// Adds the panel class on a panel and the body class on bodies and maps alike. The set-up is
// called with the concrete type, so it can fill fields that the twins share by name but Detail
// need not have.
template <class BodyClass, class PanelClass, class SetUp>
Detail& PartBuilder::AddTwin(const SetUp& setUp) {
    const auto add = [&](auto& detail) -> Detail& {
        setUp(detail);
        return detail;
    };
    return kind == PartKind::Panel ? add(Add<PanelClass>()) : add(Add<BodyClass>());
}

Detail& PartBuilder::AddDetail() {
    const auto asItIs = [](Detail&) {};
    if (look == Look::Sprites) return AddSpriteDetail();
    if (look == Look::Picture) return AddTwin<Detail_Mat, UiDetail_Mat>(asItIs);
    if (look == Look::PaintMask) return AddTwin<Detail_Mat_EC3, UiDetail_Mat_EC3>(asItIs);
    if (platePaint == PlatePaint::Fixed) return AddTwin<MeshDetail_Mat, UiMeshDetail_Mat>(asItIs);
    if (platePaint == PlatePaint::Layers) return AddTwin<MeshDetail_Mat_EC3T3, UiMeshDetail_Mat_EC3T3>(asItIs);
    // Only PlatePaint::Deep is left here.
    return AddTwin<MeshDetail_Mat_EC3T3_Deep, UiMeshDetail_Mat_EC3T3_Deep>(asItIs);
}

// Chooses by the paint layers: none records each piece's present colour as its default, while
// layers of one piece each are handed over as single renderers. One layer of any other size sends
// all of them to the universal class, so layers of 1 and 2 pieces both become elements there.
Detail& PartBuilder::AddSpriteDetail() {
    if (paintLayers.empty()) {
        return AddTwin<Detail_Sprite, UiDetail_Sprite>([this](auto& detail) {
            for (SpriteRenderer* piece : pieces) detail.itemDefColors.push_back({piece, piece->color});
        });
    }
    if (std::ranges::all_of(paintLayers, [](const auto& layer) { return layer.size() == 1; })) {
        return AddTwin<Detail_Sprite_EC, UiDetail_Sprite_EC>([this](auto& detail) {
            for (const auto& layer : paintLayers) detail.spriteRendererItemParts.emplace_back(*layer.front());
        });
    }
    return AddTwin<Detail_Universal_EC, UiDetail_Universal_EC>([this](auto& detail) {
        for (const auto& layer : paintLayers) detail.colorChangeElement.push_back(AddElement(root, layer));
    });
}

void PartBuilder::MakePickable() {
    // Looks for a collider on the root only, and does nothing for a part without listed pieces, as
    // there is nothing to measure.
    if (root.Get<Collider>() || pieces.empty()) return;
    std::optional<Bounds> bounds;
    for (const SpriteRenderer* piece : pieces) {
        for (const Vector2& corner : {piece->Area().min, piece->Area().max}) {
            // Goes by way of world space because a piece may hang on nested pivots, while the box
            // is given in the root's space.
            const Point2 inWorld = piece->GetTransform().WorldPose().ToWorld(corner);
            const Point2 point = root.GetTransform().WorldPose().ToLocal(inWorld);
            // Starts from the first corner and not from the origin, so the box does not stretch to
            // an origin that no piece covers. Two upright pieces one unit wide, centred at x 0 and
            // 1, span -0.5 to 1.5: a box 2 wide, offset by 0.5.
            if (!bounds) bounds = Bounds::Around(point);
            bounds->Enclose(point);
        }
    }
    Box(bounds->Size(), Vector2(bounds->Center()));
}

}  // namespace vorlis
