#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace vorlis {

// The things that stand on the benches' stages. Places are local, and what is added later is drawn in front.

class Object;
class Rigidbody2D;
class SpriteRenderer;

Object& AddProp(Object& parent, std::string name, Point2 at = {});
SpriteRenderer& AddPictureProp(Object& parent, std::string_view picture, Point2 at = {}, float scale = 1,
                               Color tint = Color::White());
/// A painted plate with the collider of its outline.
Object& AddPlateProp(Object& parent, std::string name, Point2 at, std::vector<Point2> outline, Color paint);
Object& AddBoxProp(Object& parent, std::string name, Point2 at, Vector2 size, Color paint);
/// A wheel with a round collider.
Object& AddBallProp(Object& parent, Point2 at);
/// Something to fall on, along the bottom of the stage.
Object& AddFloorProp(Object& stage);
/// A floor, two walls and a ceiling that keep things in view.
void AddPenProp(Object& stage);
/// A line of writing, centred on its place.
void AddSignProp(Object& parent, std::string text, Point2 at);

/// A body that stays where it is, to carry parts.
Rigidbody2D& AddStandProp(Object& stage, float scale = 1);
/// A part of the catalogue in its world form, whole and ready to be damaged. Its node, if any, does not run.
Object& AddPartProp(Rigidbody2D& stand, const std::string& name, Point2 at = {});

}  // namespace vorlis
