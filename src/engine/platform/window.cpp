/*
 * Opens an SDL window with an OpenGL ES 3 context and turns SDL's events into the engine's input
 * events. The constructor records the drawable's first size as the shape, and View fits that shape
 * into whatever size the window has later. Mouse and finger positions both become shares of the
 * window and then pixels of the view, so drawing and input agree on where the bars are. SDL must
 * be running before the window exists and until it is gone, which the order of the members
 * ensures.
 */
#include "engine/platform/window.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <SDL.h>

#include "engine/input/input.h"

namespace vorlis {
namespace {

using Action = PointerEvent::Action;

// SDL_GetError tells of the latest failure, so call this before another SDL call can replace the
// message.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Grows `size` on a dense display, in quarter steps and no further than fits.
Vector2Int ScaledForDisplay(Vector2Int size) {
    constexpr float ordinaryDpi = 96;
    float dpi = ordinaryDpi;
    SDL_Rect room{};
    if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0 || SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
    const Vector2 fits = Vector2(room.w, room.h) / Vector2(size);
    // The smallest of the three ratios wins and is rounded down to a quarter. For 1280x720 at 160
    // dpi with 2560x1400 usable, they are 1.67, 2 and 1.94; 1.67 * 4 is cut to 6, which gives 1.5
    // and a window of 1920x1080.
    const float scale = std::floor(std::min({dpi / ordinaryDpi, fits.x, fits.y}) * 4) / 4;
    // A size that is too big for the display is kept as it is, not shrunk.
    return Vector2(size) * std::max(scale, 1.0f);
}

Key KeyFor(const SDL_Keysym& symbol) {
    // In a layout without Latin letters the shortcuts stay on the keys where they usually are.
    const bool isLatin = symbol.sym < 0x80 || (symbol.sym & SDLK_SCANCODE_MASK) != 0;
    // Keys without a character, such as the arrows, carry the scancode mask and pass unchanged. In
    // a Cyrillic layout the key in the place of C has a code above 0x80; it lies two scancodes
    // after A, so it becomes SDLK_a + 2, which is SDLK_c.
    const SDL_Keycode code = isLatin || symbol.scancode > SDL_SCANCODE_Z
                                 ? symbol.sym
                                 : SDLK_a + static_cast<int>(symbol.scancode - SDL_SCANCODE_A);
    switch (code) {
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        default: return Key::None;
    }
}

}  // namespace

Window::Video::Video() {
    // Fingers are handled as fingers, so SDL must not report them as a mouse as well.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL would otherwise ask an X11 window manager to suspend its compositor for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would turn SIGINT and SIGTERM into the quit of a closed window; the game hears them itself (QuitRequests).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With no display SDL would settle for a driver that shows nothing. The variable SDL_VIDEODRIVER overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,Android");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, Vector2Int size)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // These attributes shape only what is created after them, so they have to come before the
    // window and the context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    size = ScaledForDisplay(size);
    // With high DPI allowed, the drawable may have more pixels than the window has units. Mouse
    // positions come in units, which is why MouseToScreen and PixelSize ask SDL for different
    // sizes.
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) Fail("The window cannot be opened");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("OpenGL ES 3 is not available");

    SDL_SetWindowMinimumSize(window.get(), size.x / 4, size.y / 4);
    // Asks that Present wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
    // Measured and not taken from `size`, because the system may have granted another size and the
    // drawable counts in pixels.
    shape = PixelSize();
}

// Members go in reverse order of declaration: the context, then its window, and SDL itself after
// both.
Window::~Window() = default;

bool Window::PollEvents(Input& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events that came before the quit have already been pushed; those behind it stay in SDL's
        // queue.
        if (event.type == SDL_QUIT) return false;
        Translate(event, input);
    }
    return true;
}

Screen Window::View() const {
    const Vector2Int pixels = PixelSize();
    const Vector2 fits = Vector2(pixels) / shape;
    // The tighter side decides. A shape of 1280x720 in 1920x1200 pixels fits 1.5 and 1.67 times,
    // so the view is 1920x1080 and begins at (0, 60). At least one pixel is kept, so that Aspect
    // does not divide by zero.
    const Vector2Int size = glm::max(Vector2Int(glm::round(shape * std::min(fits.x, fits.y))), 1);
    return {size, (pixels - size) / 2};
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

double Window::RefreshInterval() const {
    constexpr int usualRate = 60;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    // SDL gives a rate of 0 when it does not know it.
    return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : usualRate);
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

void Window::Translate(const SDL_Event& event, Input& input) const {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.Push(PointerEvent{Action::Move, mousePointer, MouseToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            input.Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, mousePointer,
                                    MouseToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL: input.Push(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: TranslateFinger(event, Action::Press, input); break;
        case SDL_FINGERMOTION: TranslateFinger(event, Action::Move, input); break;
        case SDL_FINGERUP: TranslateFinger(event, Action::Release, input); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // While a key is held SDL repeats SDL_KEYDOWN, and those repeats are pushed as presses
            // too.
            if (const Key key = KeyFor(event.key.keysym); key != Key::None) {
                input.Push(KeyEvent{key, event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: input.Push(TextEvent{event.text.text}); break;
        default: break;
    }
}

void Window::TranslateFinger(const SDL_Event& event, Action action, Input& input) const {
    // A laptop's touchpad reports fingers too, but those already move the mouse.
    if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's finger ids have 64 bits. The low 31 are kept, which gives an id that is not negative
    // and is the same for a finger's press, moves and release.
    const auto id = static_cast<int>(event.tfinger.fingerId & std::numeric_limits<int>::max());
    input.Push(PointerEvent{action, id, ToScreen({event.tfinger.x, event.tfinger.y})});
}

Vector2 Window::ToScreen(Vector2 share) const {
    // SDL counts y downwards and the screen upwards, hence the flip. With 1920x1200 pixels and a
    // view beginning at (0, 60), the share (0.5, 0.25) becomes (960, 900) and then (960, 840). A
    // point in the lower bar gets a negative y.
    return Vector2(share.x, 1 - share.y) * Vector2(PixelSize()) - Vector2(View().origin);
}

Vector2 Window::MouseToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Half a unit is added to aim at the middle of the pixel under the pointer, not its corner.
    return ToScreen((Vector2(x, y) + 0.5f) / Vector2(glm::max(size, 1)));
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    // A size of zero would make the divisions in View fail.
    return glm::max(size, 1);
}

}  // namespace vorlis
