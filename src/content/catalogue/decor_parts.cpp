/*
 * Defines the decor parts: five light decals, a pilot, and a picture that the player brings. Each
 * function puts down its pictures or paint layers and then sets shape, mass and health. The decals
 * and the player's picture share one mass and one health value, so a change to either constant
 * reaches all six.
 */
#include "content/catalogue/families.h"
#include "content/templates/imported_picture.h"
#include "content/templates/paint.h"
#include "parts/body/import_texture_detail.h"
#include "parts/damage/health_system.h"

namespace vorlis {
namespace {

constexpr float decalMass = 0.5f;
constexpr float decalHealth = 40;

void Roundel(PartBuilder& part) {
    part.PaintMask("decor/roundel", paint::cream, paint::red, paint::blue).Icon("icons/roundel");
    part.Circle(0.35f).Mass(decalMass).Health(decalHealth);
}

void Star(PartBuilder& part) {
    part.Tinted("decor/star", paint::amber);
    part.Circle(0.27f).Mass(decalMass).Health(decalHealth);
}

void Stripe(PartBuilder& part) {
    part.Tinted("decor/stripe", paint::red);
    part.Box({3, 0.2f}).Mass(decalMass).Health(decalHealth);
}

void Insignia(PartBuilder& part) {
    std::vector<SpriteRenderer*> bars;
    for (const float y : {0.07f, -0.11f}) {
        bars.push_back(&part.Piece("decor/stripe", {0, y}));
        // Taken at the 3 by 0.2 of the Stripe part, this gives bars of 1.35 by 0.14, as wide as
        // the box below. Their centres lie 0.18 apart, so a gap of 0.04 stays between them.
        bars.back()->GetTransform().SetLocalScale({0.45f, 0.7f, 1});
    }
    // Both bars go into one paint layer, so they take one colour together, and the star has its
    // own.
    part.PaintLayer(bars, paint::blue).Tinted("decor/star", paint::cream);
    part.Icon("icons/insignia").Box({1.35f, 0.55f}).Mass(decalMass).Health(decalHealth);
}

void Flames(PartBuilder& part) {
    part.Picture("decor/flames").Box({1.4f, 0.45f}).Mass(decalMass).Health(decalHealth);
}

void Pilot(PartBuilder& part) {
    part.Piece("decor/pilot");
    // At 80 the pilot weighs as much as 160 decals, so he shifts the balance of a build.
    part.Box({0.7f, 1}).Mass(80).HealthAs<HealthSystem>(100);
}

void OwnPicture(PartBuilder& part) {
    AddImportedPicture<Detail_Sprite_EC_ImportTexture>(part, "decor/imported_picture");
    part.Box({1, 1}).Mass(decalMass).HealthAs<HealthSystem>(decalHealth);
}

}  // namespace

void AddDecorParts(CatalogueBuilder& catalogue) {
    catalogue.Body("Roundel", TypeDetail::Decor, Roundel);
    catalogue.Body("Star", TypeDetail::Decor, Star);
    catalogue.Body("Stripe", TypeDetail::Decor, Stripe);
    catalogue.Body("Insignia", TypeDetail::Decor, Insignia);
    catalogue.Body("Flames", TypeDetail::Decor, Flames);
    catalogue.Body("Pilot", TypeDetail::Decor, Pilot);
    catalogue.Body("Picture", TypeDetail::Decor, OwnPicture);
}

}  // namespace vorlis
