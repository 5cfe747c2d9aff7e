/*
 * Makes an EGL context on Mesa's surfaceless platform, with a pbuffer of the given size to draw
 * on, and makes it current on the calling thread. The constructor throws unless all of that
 * succeeds.
 */
#include "support/offscreen_context.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace vorlis {

OffscreenContext::OffscreenContext(Vector2Int size)
    : display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
    // EGL reads attributes as name and value pairs up to `EGL_NONE`, so each list must end with
    // it.
    constexpr std::array wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_RED_SIZE, 8, EGL_NONE};
    constexpr std::array version{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    const std::array dimensions{EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    // `eglChooseConfig` can succeed with no match, hence the check of `found`. A failure here
    // leaves `context` null, which the test below turns into the exception.
    if (eglInitialize(display, nullptr, nullptr) && eglChooseConfig(display, wanted.data(), &config, 1, &found) &&
        found) {
        surface = eglCreatePbufferSurface(display, config, dimensions.data());
        context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
    }
    if (!context || !eglMakeCurrent(display, surface, surface, context)) {
        throw std::runtime_error("No offscreen OpenGL ES 3 context can be made");
    }
}

OffscreenContext::~OffscreenContext() {
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
}

}  // namespace vorlis
