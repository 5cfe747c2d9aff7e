#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

namespace vorlis {

class DrawList;

/// Something a canvas draws in its object's rectangle, after what is above it in the tree and before what is below.
class Graphic : public Component {
public:
    Color color;
    bool blocksPointer = true;  ///< whether the pointer over it is over the interface
    float highlight = 0;        ///< set by its widget: towards white above 0, towards black below

    RectTransform& GetRect() const { return RectOf(*this); }

    virtual void Draw(DrawList& list, const Rect& area, float opacity) const = 0;

protected:
    void OnCreate() override { GetRect().Invalidate(); }

    /// A colour with the highlight and the opacity applied.
    Color Shade(Color base, float opacity) const;
};

}  // namespace vorlis
