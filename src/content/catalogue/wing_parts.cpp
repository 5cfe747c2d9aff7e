/*
 * Registers the wings and the control surfaces as catalogue parts. A builder adds its pictures,
 * shape, mass and health first, then calls AddSurface for the system that works the surface, and
 * last points that system at the transform it goes by. Wing makes a builder out of a few figures,
 * while Aileron and Flap are builders themselves, each with a node for its moving picture.
 */
#include "content/catalogue/families.h"
#include "content/templates/paint.h"
#include "nodes/surfaces/eleron_node.h"
#include "nodes/surfaces/flap_node.h"
#include "parts/damage/health_system.h"
#include "parts/flight/eleron_physics_system.h"
#include "parts/flight/flap_physics_system.h"
#include "parts/flight/wing_physics_system.h"

namespace vorlis {
namespace {

struct WingSize {
    std::string picture;
    Vector2 size;
    float mass = 0;
    float health = 0;
};

/// A surface's force goes with the area of the box around it, so that is the figure shown.
template <class Surface>
Surface& AddSurface(PartBuilder& part, Vector2 size) {
    // Rounded to two decimals: the aileron's 1.4 by 0.28 is 0.392 and shows as 0.39.
    part.Stat("Area", std::round(size.x * size.y * 100) / 100, "m2");
    auto& surface = part.Add<Surface>();
    surface.healthSystem = &part.GetHealth();
    return surface;
}

PartDefinition Wing(const WingSize& wing) {
    // The builder keeps its own copy, because the WingSize in AddWingParts is a temporary that
    // ends with its statement.
    return [wing](PartBuilder& part) {
        std::vector<Point2> aerofoil{{-1, -0.5}, {0.6, -1}, {1, -0.3}, {0.5, 1}, {-0.1, 0.75}};
        // The points are drawn in a square from -1 to 1, so half the size stretches them to fit:
        // at 3 by 0.4, (1, -0.3) becomes (1.5, -0.06).
        for (Point2& point : aerofoil) point *= wing.size / 2.0f;
        part.PaintMask("wings/" + wing.picture, paint::cream, paint::red, paint::metal).Icon("icons/" + wing.picture);
        part.Outline(aerofoil).Mass(wing.mass).Health(wing.health);

        auto& physics = AddSurface<WingPhysicsSystem>(part, wing.size);
        physics.wingTrans = &part.Root().GetTransform();
        physics.CyStart = true;
    };
}

void Aileron(PartBuilder& part) {
    constexpr Vector2 size{1.4f, 0.28f};
    Transform& surface = part.Tinted("wings/aileron_surface", paint::red, {-0.1f, 0}).GetTransform();
    part.Tinted("wings/aileron_base", paint::cream);
    part.Icon("icons/aileron").Box(size).Mass(25).Health(60);

    auto& physics = AddSurface<EleronPhysicsSystem>(part, size);
    // The physics gets the whole part's transform and the node the moving picture. In Flap both
    // get the picture.
    physics.eileronTrans = &part.Root().GetTransform();
    auto& node = part.Add<EleronNode>();
    node.eleron = &surface;
    node.eleronPhysicsSystem = &physics;
}

void Flap(PartBuilder& part) {
    constexpr Vector2 size{0.9f, 0.18f};
    Transform& surface = part.Tinted("wings/flap_surface", paint::red, {0.25f, 0}).GetTransform();
    part.Tinted("wings/flap_base", paint::cream);
    part.Icon("icons/flap").Box(size).Mass(15).Health(40);

    auto& physics = AddSurface<FlapPhysicsSystem>(part, size);
    physics.flapTrans = &surface;
    physics.Cy = Curve::Smooth({{0, 0}, {15, 0.3}, {30, 0.8}, {45, 1.15}, {60, 1.2}, {90, 0}});
    part.Add<FlapNode>().flap = &surface;
}

}  // namespace

void AddWingParts(CatalogueBuilder& catalogue) {
    catalogue.Body("WingSmall", TypeDetail::Aerodynamic, Wing({"wing_small", {2, 0.3f}, 50, 60}));
    catalogue.Body("WingMedium", TypeDetail::Aerodynamic, Wing({"wing_medium", {3, 0.4f}, 110, 100}));
    catalogue.Body("WingLarge", TypeDetail::Aerodynamic, Wing({"wing_large", {4.8f, 0.5f}, 300, 180}));
    catalogue.Body("Aileron", TypeDetail::Aerodynamic, Aileron);
    catalogue.Body("Flap", TypeDetail::Aerodynamic, Flap);
}

}  // namespace vorlis
