#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace vorlis {

/// Draws the graphics on and below its object in the order of the tree, and lets the pointer find its widgets. A canvas
/// further down takes over from there, with a place of its own in the drawing order.
///
/// On the sorting layer "Screen" it covers the screen and has room for at least `referenceSize` units whatever the
/// screen's shape. On any other it lies in the world like any renderer.
///
/// What lies below a graphic is taken to stay near it, and is passed over when that is far from the view.
class Canvas : public Renderer {
public:
    Vector2 referenceSize{1280, 720};

    explicit Canvas(std::string layerName = sorting_layers::standard, int order = 0);

    /// The units that a canvas on the screen with that `referenceSize` has room for, on the screen as it is.
    static Vector2 RoomOnScreen(Vector2 referenceSize);

    bool IsOnScreen() const { return sortingLayerName == sorting_layers::screen; }
    /// Takes the layer of another canvas, and an order that many steps in front of it.
    void StandOver(const Canvas& other, int steps);

    /// Between screen pixels and the world of this canvas's objects.
    Point2 PointAt(Vector2 screenPosition) const;
    Vector2 ScreenPositionOf(Point2 point) const;

    /// The front-most object there that has a widget or a graphic that blocks the pointer.
    Object* HitTest(Vector2 screenPosition) const;

    void Draw(DrawList& list) override;

private:
    friend class EventSystem;

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;

    /// Screen pixels to a unit of such a canvas.
    static float ScaleOnScreen(Vector2 referenceSize);
    void FitScreen() const;
};

}  // namespace vorlis
