#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/detail_info.h"
#include "engine/math/color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"

namespace vorlis {

class AudioSource;
class Detail;
class FireSystem;
class HealthSystem;
class Image;
class MeshRenderer;
class ProximityAudioCamera;
class Text;

/// Where a part belongs.
enum class PartKind { Body, Panel, Map };

/// A part is made in one form for the designers and in another for the world.
enum class PartForm { Designer, World };

/// How much of a plate's paint the player can change.
enum class PlatePaint {
    Fixed,   ///< `MeshDetail_Mat`
    Layers,  ///< `MeshDetail_Mat_EC3T3`
    Deep,    ///< `MeshDetail_Mat_EC3T3_Deep`
};

/// A sound source of a part, and what fades it with the distance to the camera.
struct PartSound {
    AudioSource& source;
    ProximityAudioCamera& proximity;
};

/// What the function that defines a part works with. The one function makes both forms of the part, and the icon and
/// figures of its catalogue entry:
///
///     void SmallFuelTank(PartBuilder& part) {
///         part.Picture("fuel/tank_small").Box({0.8f, 0.5f}).Mass(60).Health(40);
///         auto& tank = part.Add<FuelTankNode>();
///         tank.fuelTankCapacity = part.Stat("Capacity", 120, "l");
///     }
///
/// The look decides the part's class (or its panel twin), and with it the record that saves hold:
///
///     Picture      Detail_Mat          only pieces                  Detail_Sprite
///     PaintMask    Detail_Mat_EC3      with Tinted pieces           Detail_Sprite_EC
///     Plate        MeshDetail_...      with a layer of several      Detail_Universal_EC
///
/// A function that adds a `Detail` itself keeps that one. Lengths are metres, and the nose is to the right.
class PartBuilder {
public:
    PartBuilder(Object& root, PartKind kind, PartForm form) : root(root), kind(kind), form(form) {}

    Object& Root() const { return root; }
    /// Rigid bodies, joints and whatever else acts by itself belong in the world's form only.
    bool InWorld() const { return form == PartForm::World; }

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return root.Add<T>(std::forward<Args>(args)...);
    }

    // The look. Pictures are drawn in the order of these calls, back to front. All the pictures of a part share one
    // material, so that they are scorched, seen through and selected together.

    /// A picture in full colour on the part's own object.
    PartBuilder& Picture(std::string_view picture);
    /// A picture whose red, green and blue weigh three colours that the player can change.
    PartBuilder& PaintMask(std::string_view picture, Color main, Color trim, Color third);
    /// A polygon whose points the player can move; it is the collider as well.
    MeshRenderer& Plate(std::vector<Point2> outline, Color color, PlatePaint paint);

    /// An empty child to hang pieces on. `at` is in the space of `parent`, which by default is the part.
    Object& Pivot(std::string name, Vector2 at = {}, Object* parent = nullptr);
    /// A picture on a child of its own, named after the picture's file.
    SpriteRenderer& Piece(std::string_view picture, Vector2 at = {}, Object* parent = nullptr);
    /// A piece that is drawn white and is a colour layer. On a part with a `Picture` its colour is fixed.
    SpriteRenderer& Tinted(std::string_view picture, Color color, Vector2 at = {}, Object* parent = nullptr);
    /// Makes some pieces one colour layer.
    PartBuilder& PaintLayer(std::vector<SpriteRenderer*> layerPieces, Color color);
    /// A piece that the part's class leaves alone, for a node to colour or a crash to throw away.
    SpriteRenderer& FreePiece(std::string_view picture, Vector2 at = {}, Object* parent = nullptr);
    /// A centred text whose em is `size` high. Like `Shape`, it is left alone by the part's class and by the pointer.
    Text& Lettering(std::string text, float size, Color color, Vector2 at = {});
    /// A rectangle with rounded corners.
    Image& Shape(Vector2 size, float radius, Color color, Vector2 at = {});
    /// A child made from an effect's template.
    Object& Effect(std::string name, const ObjectTemplate& effect, Vector2 at = {}, Object* parent = nullptr);

    // Colliders on the part's own object. The pointer finds a part by these, so one that has none gets a box round its
    // pieces, except on a vehicle's body in the world.

    PartBuilder& Box(Vector2 size, Vector2 offset = {});
    PartBuilder& Circle(float radius, Vector2 offset = {});
    PartBuilder& Outline(std::vector<Point2> points);

    /// Kilograms; for a plate, kilograms for each square metre.
    PartBuilder& Mass(float mass, Vector2 centre = {});
    /// Health that shows on the look, which must have been given: a picture is scorched, a plate dented as well.
    PartBuilder& Health(float health);
    /// Health of another kind.
    template <class T>
    T& HealthAs(float health) {
        T& system = Add<T>();
        system.detailHealth = Stat("Strength", health);
        return system;
    }
    /// What `Health` or `HealthAs` added, for tuning.
    HealthSystem& GetHealth() const;

    /// A silent source in a group of the mixer, heard less the farther away the camera is.
    PartSound Sound(std::string_view group);
    /// Flames, glow and roar, unlit. They burn the part's health if it has been given some.
    FireSystem& Fire(Vector2 at = {});

    /// The size tool leaves the part alone.
    PartBuilder& FixedSize();
    /// The turn tool leaves the part alone.
    PartBuilder& FixedRotation();
    /// The mirror tool leaves the part alone.
    PartBuilder& NeverMirrored();

    /// The entry's icon, where the part's first picture will not do.
    PartBuilder& Icon(std::string_view picture);
    /// Lists a figure in the entry, under the language keys "Stat_NAME" and "Unit_UNIT", and returns it to be used.
    float Stat(std::string_view name, float value, std::string_view unit = "");

    /// Completes the object once its function has run.
    void Finish();
    const std::shared_ptr<Sprite>& GetIcon() const { return icon; }
    const std::vector<CharacteristicsItem>& Characteristics() const { return characteristics; }

private:
    enum class Look { Sprites, Picture, PaintMask, Plate };

    SpriteRenderer& Draw(Object& object, std::string_view picture);
    Object& AddInFront(std::string name, Vector2 at, Object* parent);
    Detail& AddDetail();
    template <class BodyClass, class PanelClass, class SetUp>
    Detail& AddTwin(const SetUp& setUp);
    Detail& AddSpriteDetail();
    void MakePickable();
    void PutOnPanel();

    Object& root;
    PartKind kind;
    PartForm form;

    Look look = Look::Sprites;
    PlatePaint platePaint = PlatePaint::Fixed;
    std::shared_ptr<Material> material;
    std::vector<SpriteRenderer*> pieces;
    std::vector<std::vector<SpriteRenderer*>> paintLayers;
    double frontDepth = 0;  ///< z of the front-most thing so far

    bool fixedSize = false;
    bool fixedRotation = false;
    bool neverMirrored = false;
    std::shared_ptr<Sprite> icon;
    std::vector<CharacteristicsItem> characteristics;
};

}  // namespace vorlis
