/*
 * Builds the outer skin of an aircraft: flat plates that carry a mesh, and shaped fairings painted
 * through a mask. Plates take their mass from sheetMass and the share of a square metre they
 * cover, except for glass. Fairings have hand-set masses and either a box or an outline that
 * follows the picture. AddSkinParts registers them all.
 */
#include "content/catalogue/families.h"
#include "content/templates/paint.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pictures.h"
#include "parts/damage/health_variants.h"
#include "parts/geometry/polygon_authoring.h"

namespace vorlis {
namespace {

constexpr float sheetMass = 40;  ///< kilograms for a square metre
// Not scaled by area: the triangle and the round plate get the full 80, like the square.
constexpr float sheetHealth = 80;

// One unit on each side, so its area is 1 and its mass equals sheetMass.
const std::vector<Point2> square{{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};

void Plate(PartBuilder& part) {
    part.Plate(square, paint::cream, PlatePaint::Deep);
    part.Icon("icons/plate").Mass(sheetMass).Health(sheetHealth);
}

void TrianglePlate(PartBuilder& part) {
    // Half of the square, cut along its diagonal, hence half the mass: 20 kilograms.
    part.Plate({{-0.5, -0.5}, {0.5, -0.5}, {-0.5, 0.5}}, paint::cream, PlatePaint::Layers);
    part.Icon("icons/plate_triangle").Mass(sheetMass / 2).Health(sheetHealth);
}

void RoundPlate(PartBuilder& part) {
    // The outline is left empty because the polygon generator supplies the corners. The type must
    // be set before UpdatePolygon is called, or the corners would be made for another shape.
    part.Plate({}, paint::cream, PlatePaint::Deep);
    auto& corners = part.Add<PolygonGenerator>();
    corners.polygonType = PolygonType::Hexadecagon;
    corners.UpdatePolygon();
    // A regular sixteen-sided shape fitted into the unit square covers about 0.77 of it. Three
    // quarters is close to that and gives 30 kilograms.
    part.Icon("icons/plate_round").Mass(sheetMass * 3 / 4).Health(sheetHealth);
}

void ArmourPlate(PartBuilder& part) {
    MeshRenderer& plate = part.Plate(square, paint::metal, PlatePaint::Deep);
    plate.GetMaterial().SetTexture("_LayerTexture0", LoadTexture("textures/rivets"));
    // Three times the mass buys four times the health: 120 kilograms and 320.
    part.Icon("icons/plate_textured").Mass(sheetMass * 3).Health(sheetHealth * 4);
    part.GetHealth().fractureRate = 10;
}

void GlassPlate(PartBuilder& part) {
    part.Plate(square, paint::glass.WithAlpha(0.55f), PlatePaint::Fixed);
    // Glass ignores sheetMass and weighs 15 kilograms. It also swaps the usual health system for
    // MeshHealthSystem.
    part.Icon("icons/plate_glass").Mass(15).HealthAs<MeshHealthSystem>(25);
}

/// A shaped piece of skin, whose third colour is glass or bare metal.
PartBuilder& Fairing(PartBuilder& part, const std::string& picture, Color third) {
    // Sets only the paint and the icon. Each caller has to add mass, health and a collision shape
    // itself.
    return part.PaintMask("body/" + picture, paint::cream, paint::red, third).Icon("icons/" + picture);
}

void Nose(PartBuilder& part) {
    Fairing(part, "nose", paint::metal).Mass(25).Health(70);
    // Corners run counter-clockwise and the shape is convex, as in the other outlines here. Keep
    // both when moving a point.
    part.Outline({{-0.55, -0.5}, {0.2, -0.42}, {0.55, -0.2}, {0.55, 0.2}, {0.25, 0.42}, {-0.55, 0.5}});
}

void NoseCone(PartBuilder& part) {
    // The point given with the mass lies towards the tall end, where the outline is 1 high against
    // 0.3 at the tip.
    Fairing(part, "nose_cone", paint::metal).Mass(90, {-0.3f, 0}).Health(90);
    part.Outline({{-1.2, -0.5}, {0, -0.42}, {1.2, -0.15}, {0, 0.27}, {-1.2, 0.5}});
}

void Canopy(PartBuilder& part) {
    Fairing(part, "canopy", paint::glass).Mass(45).Health(50);
    part.Outline({{-1.3, -0.35}, {1.3, -0.35}, {0.55, 0.33}, {-0.5, 0.35}});
}

void BubbleCanopy(PartBuilder& part) {
    Fairing(part, "canopy_bubble", paint::glass).Mass(70).Health(60);
    part.Outline({{-1.4, -0.3}, {1.4, -0.3}, {0.55, 0.22}, {0, 0.3}, {-0.6, 0.18}});
}

void Cockpit(PartBuilder& part) {
    Fairing(part, "cockpit", paint::glass).Mass(110, {-0.1f, -0.2f}).Health(70);
    part.Outline({{-0.9, -0.85}, {0.3, -0.85}, {0.9, -0.4}, {0.65, 0.25}, {-0.1, 0.8}, {-0.9, 0.85}});
}

void Fin(PartBuilder& part) {
    Fairing(part, "fin", paint::metal).Mass(20, {-0.2f, -0.1f}).Health(50);
    part.Outline({{-0.6, -0.6}, {0.8, -0.6}, {-0.35, 0.6}, {-0.8, 0.6}});
}

void SweptFin(PartBuilder& part) {
    Fairing(part, "fin_swept", paint::metal).Mass(80, {-0.3f, -0.15f}).Health(80);
    part.Outline({{-0.9, -0.8}, {1.2, -0.8}, {-0.65, 0.8}, {-1.2, 0.8}});
}

void Intake(PartBuilder& part) {
    Fairing(part, "intake", paint::metal).Box({2, 0.6f}).Mass(60).Health(80);
}

void RollCage(PartBuilder& part) {
    // Far tougher for its weight than sheet: 300 health for 40 kilograms, where a plate of the
    // same mass has 80.
    Fairing(part, "roll_cage", paint::metal).Mass(40).Health(300);
    part.Outline({{-1, -0.45}, {1, -0.45}, {0.35, 0.45}, {-0.55, 0.45}});
    part.GetHealth().fractureRate = 15;
}

void Skid(PartBuilder& part) {
    Fairing(part, "skid", paint::metal).Box({2.8f, 0.5f}).Mass(35).Health(200);
    part.GetHealth().fractureRate = 12;
}

}  // namespace

void AddSkinParts(CatalogueBuilder& catalogue) {
    catalogue.Body("Plate", TypeDetail::Body, Plate);
    catalogue.Body("PlateTriangle", TypeDetail::Body, TrianglePlate);
    catalogue.Body("PlateRound", TypeDetail::Body, RoundPlate);
    catalogue.Body("PlateArmour", TypeDetail::Body, ArmourPlate);
    catalogue.Body("PlateGlass", TypeDetail::Body, GlassPlate);
    catalogue.Body("Nose", TypeDetail::Body, Nose);
    catalogue.Body("NoseCone", TypeDetail::Body, NoseCone);
    catalogue.Body("Canopy", TypeDetail::Body, Canopy);
    catalogue.Body("CanopyBubble", TypeDetail::Body, BubbleCanopy);
    catalogue.Body("Cockpit", TypeDetail::Body, Cockpit);
    catalogue.Body("Fin", TypeDetail::Body, Fin);
    catalogue.Body("FinSwept", TypeDetail::Body, SweptFin);
    catalogue.Body("Intake", TypeDetail::Body, Intake);
    catalogue.Body("RollCage", TypeDetail::Body, RollCage);
    // The skid is painted like a fairing but is filed under Chassi, not Body.
    catalogue.Body("Skid", TypeDetail::Chassi, Skid);
}

}  // namespace vorlis
