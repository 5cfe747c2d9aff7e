/*
 * Draws a tree of graphics and finds the object under a point by two recursive walks that have to
 * agree. Drawing goes from parent to children in order, and hit testing goes backwards, so that
 * what was drawn last is found first. Both pass over inactive children and those with a canvas of
 * their own, and share the tests for what is too far away or too small. Draw fits the canvas to
 * the screen before it flushes the layout, as the layout depends on that size.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"

namespace vorlis {
namespace {

bool BelongsToCanvasAbove(const Object& object) {
    return object.IsActive() && !object.Get<Canvas>();
}

/// Where the things below a graphic's rectangle are taken to lie, if it has a size.
std::optional<Rect> Surroundings(const Object& object, const Rect& area) {
    // A graphic of 200 by 50 is grown by 200 on each side. Without a graphic or a size there is
    // nothing to judge by, and the subtree is not passed over.
    const float reach = std::max(area.Size().x, area.Size().y);
    if (reach <= 0 || !object.Get<Graphic>()) return std::nullopt;
    return area.Grown(Vector2(reach));
}

/// Whether what lies below a rectangle is big enough to see, at that many pixels to a unit of its own space.
bool ShowsDetails(const RectTransform* rect, const Rect& area, float pixelsPerUnit) {
    // At 0.1 pixels to a unit a height of 40 is 4 pixels, so a `detailsFrom` of 10 hides the
    // children. The object's own graphics are still drawn.
    return !rect || !(area.Size().y * pixelsPerUnit < rect->detailsFrom);
}

void DrawTree(const Object& object, DrawList& list, float opacity) {
    const auto* rect = object.Get<RectTransform>();
    Rect area;
    if (rect) {
        // Opacity multiplies down the tree: 0.5 within 0.5 draws at 0.25, and 0 drops the whole
        // subtree.
        opacity *= rect->opacity;
        // Comes before the visibility test, the clip and the graphics, since their rectangles are
        // in this object's own space.
        list.SetTransform(object.GetTransform().DrawPose());
        area = rect->LaidOutArea();
        const std::optional<Rect> surroundings = rect->clips ? area : Surroundings(object, area);
        if (opacity <= 0 || (surroundings && !list.IsVisible(*surroundings))) return;
        if (rect->clips) list.PushClip(area);
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) graphic->Draw(list, area, opacity);
        }
    }
    // Asked before the children are drawn, while the list still has this object's transform.
    if (ShowsDetails(rect, area, list.PixelsPerUnit())) {
        for (const auto& child : object.Children()) {
            if (BelongsToCanvasAbove(*child)) DrawTree(*child, list, opacity);
        }
    }
    // The early return stands before PushClip, so each push is matched here.
    if (rect && rect->clips) list.PopClip();
}

bool TakesPointer(const std::unique_ptr<Component>& component) {
    if (!component->IsRunning()) return false;
    const auto* graphic = dynamic_cast<const Graphic*>(component.get());
    // A graphic goes by its own flag, even if it is a widget too.
    return graphic ? graphic->blocksPointer : dynamic_cast<const Widget*>(component.get()) != nullptr;
}

/// What is too small to see cannot be pressed either: the pointer finds the stand-in.
Object* HitTree(Object& object, Point2 point, double pixelsPerUnit) {
    bool inside = false;
    bool showsDetails = true;
    if (const auto* rect = object.Get<RectTransform>()) {
        const Pose& pose = object.GetTransform().WorldPose();
        // ToLocal maps every point to the origin of such a space, which would count as a hit
        // wherever the area contains it.
        if (pose.scale.x == 0 || pose.scale.y == 0) return nullptr;
        const Vector2 local(pose.ToLocal(point));
        const Rect area = rect->LaidOutArea();
        inside = area.Contains(local);
        const std::optional<Rect> surroundings = rect->clips ? area : Surroundings(object, area);
        if (surroundings && !surroundings->Contains(local)) return nullptr;
        // A mirrored object has a negative scale, but its size in pixels is positive.
        showsDetails = ShowsDetails(rect, area, static_cast<float>(pixelsPerUnit * std::abs(pose.scale.y)));
    }
    // Children are tried even when the point is outside this area, because they may stick out of
    // it; `inside` counts for the object itself only.
    const auto children = object.Children();
    for (auto child = children.rbegin(); showsDetails && child != children.rend(); ++child) {
        if (Object* hit = BelongsToCanvasAbove(**child) ? HitTree(**child, point, pixelsPerUnit) : nullptr) return hit;
    }
    return inside && std::ranges::any_of(object.Components(), TakesPointer) ? &object : nullptr;
}

}  // namespace

Canvas::Canvas(std::string layerName, int order) {
    sortingLayerName = std::move(layerName);
    sortingOrder = order;
}

void Canvas::StandOver(const Canvas& other, int steps) {
    sortingLayerName = other.sortingLayerName;
    sortingOrder = other.sortingOrder + steps;
}

Point2 Canvas::PointAt(Vector2 screenPosition) const {
    // Objects of a canvas on the screen have pixels as world units and need no camera. A canvas in
    // the world without a main camera gets the pixels back unchanged, which is why HitTest gives
    // up in that case.
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main(GetScene());
    return camera ? camera->ScreenToWorld(screenPosition) : Point2(screenPosition);
}

Vector2 Canvas::ScreenPositionOf(Point2 point) const {
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main(GetScene());
    return camera ? camera->WorldToScreen(point) : Vector2(point);
}

Object* Canvas::HitTest(Vector2 screenPosition) const {
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main(GetScene());
    if (!IsOnScreen() && !camera) return nullptr;
    return HitTree(GetObject(), PointAt(screenPosition), camera ? camera->PixelsPerUnit() : 1);
}

void Canvas::Draw(DrawList& list) {
    FitScreen();
    GetScene().System<LayoutQueue>().Flush();
    // Starts at the canvas's own object, which BelongsToCanvasAbove would turn down as a child.
    DrawTree(GetObject(), list, color.a);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    GetScene().System<EventSystem>().canvases.insert(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    GetScene().System<EventSystem>().canvases.erase(this);
}

float Canvas::ScaleOnScreen(Vector2 referenceSize) {
    const Vector2 pixels(GetScreen().size);
    // The smaller ratio makes the reference size fit both ways: 1600 by 1200 pixels for 1280 by
    // 720 units gives 1.25, and so room for 1280 by 960.
    return std::min(pixels.x / referenceSize.x, pixels.y / referenceSize.y);
}

Vector2 Canvas::RoomOnScreen(Vector2 referenceSize) {
    return Vector2(GetScreen().size) / ScaleOnScreen(referenceSize);
}

void Canvas::FitScreen() const {
    const Object* parent = GetObject().Parent();
    // A canvas nested in another keeps the place its parents give it.
    if (!IsOnScreen() || (parent && parent->GetInParents<Canvas>())) return;
    const Vector2 pixels(GetScreen().size);
    const float scale = ScaleOnScreen(referenceSize);
    RectOf(*this).SetSize(pixels / scale);

    Transform& transform = GetTransform();
    // World units are pixels here, so a screen of 1920 by 1080 puts the centre at (960, 540).
    const Point2 centre = Point2(pixels) / 2.0;
    if (transform.XY() != centre) transform.SetXY(centre);
    if (transform.LocalScale().x != scale) transform.SetLocalScale({scale, scale, 1});
}

}  // namespace vorlis
