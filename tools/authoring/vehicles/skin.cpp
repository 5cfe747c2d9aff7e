/*
 * Creates painted parts in a plan and returns them, so that callers can chain further changes.
 */
#include "skin.h"

#include "content/templates/paint.h"

namespace vorlis {

PlannedPart& Skin::Hull(std::vector<Point2> outline) {
    constexpr float panelSize = 2.6f;
    return plan.Plate(std::move(outline), main)
        .Cover("panels", main)
        .PlaceTexture(0, panelSize, {0.3f, 0.3f})
        .SeeThrough();
}

void Skin::Band(PlannedPart& hull, float low, float high) const {
    // The band runs through the middle of its texture, and takes up this share of it.
    constexpr float bandShare = 0.2f;
    // A band from -0.33 to -0.11 is 0.22 high, so the texture repeats every 1.1. On a hull at
    // height 0 it starts at -0.77, which puts its middle at -0.22, the middle of the band.
    const float repeat = (high - low) / bandShare;
    const auto origin = static_cast<float>(hull.GetObject().GetTransform().XY().y);
    hull.Cover("stripe", trim, 1).PlaceTexture(1, repeat, {0, (low + high - repeat) / 2 - origin});
}

PlannedPart& Skin::Fairing(std::string_view part, Vector2 at) {
    return plan.Body(part, at).Paint(main).Paint(trim, 1).SeeThrough();
}

PlannedPart& Skin::Glazed(std::string_view part, Vector2 at) {
    return Fairing(part, at).Paint(paint::glass.WithAlpha(0.5f), 2);
}

}  // namespace vorlis
