#pragma once

#include <map>
#include <unordered_set>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/ref.h"

namespace vorlis {

class Canvas;
class InputField;
class Object;
class Scene;
class Widget;
struct Pointer;
struct Touch;

/// Takes a scene's mouse, fingers, wheel and keys to its widgets: `scene.System<EventSystem>()`.
class EventSystem {
public:
    explicit EventSystem(Scene& scene);

    /// The front-most piece of interface at a screen position, on the screen or in the world.
    Object* ObjectAt(Vector2 screenPosition) const;
    bool IsOverInterface(Vector2 screenPosition) const { return ObjectAt(screenPosition) != nullptr; }

    /// Whether the interface took this frame's press of the primary button.
    bool TookPrimaryPress() const { return tookPrimaryPress; }

    /// Gives the keys to a field, or with none back to the game.
    void SetFocus(InputField* field);

    /// Delivers this frame's input; the engine's loop calls it.
    void Update();

private:
    friend class Canvas;

    /// A finger or the mouse button that is down on an object's widgets.
    struct Grip {
        Ref<Object> owner;
        Ref<Canvas> canvas;
        std::vector<Ref<Widget>> widgets;
        Vector2 start;
        bool settled = false;  ///< it is known whether the drag scrolls a list
    };

    void Press(const Touch& touch);
    void Drag(Grip& grip, const Touch& touch);
    void Release(const Touch& touch);
    void OfferDragToList(Grip& grip, Vector2 position);
    void Hover();
    void TurnWheel() const;
    void Type();
    void CaptureKeysFor(const InputField* field);

    static void Grab(Grip& grip, Object& owner, Vector2 position);
    static void LetGo(const Grip& grip);
    static Pointer PointerAt(const Grip& grip, Vector2 position);

    Scene& scene;
    std::unordered_set<Canvas*> canvases;
    std::map<int, Grip> grips;  ///< by pointer
    std::vector<Ref<Widget>> hovered;
    Ref<InputField> focus;
    bool takesKeys = false;
    bool tookPrimaryPress = false;
};

}  // namespace vorlis
