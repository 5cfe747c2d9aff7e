#pragma once

namespace vorlis {

/// The yardstick of a frame: one blended, textured quad over the whole of the current GL context's viewport.
class ScreenQuad {
public:
    ScreenQuad();
    ~ScreenQuad();
    ScreenQuad(const ScreenQuad&) = delete;
    ScreenQuad& operator=(const ScreenQuad&) = delete;

    /// Returns once the last pixel is drawn.
    void Draw() const;

private:
    unsigned program = 0;
    unsigned texture = 0;
    unsigned vertexArray = 0;
};

}  // namespace vorlis
