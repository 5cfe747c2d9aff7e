#pragma once

#include "engine/math/vector.h"

namespace vorlis {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    explicit OffscreenContext(Vector2Int size);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* display = nullptr;
    void* surface = nullptr;
    void* context = nullptr;
};

}  // namespace vorlis
