#pragma once

#include <memory>
#include <string>

#include "engine/input/input_event.h"
#include "engine/platform/screen.h"

struct SDL_Window;
union SDL_Event;

namespace vorlis {

class Input;

/// The game's window with its OpenGL ES 3 context, and the source of the player's input. It can be resized, and the
/// view inside it keeps the shape it started with.
class Window {
public:
    /// `size` is scaled for the display's density. Throws, saying why, when no window can be opened.
    Window(const std::string& title, Vector2Int size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Hands on what the player has done since the last call; false once the window was asked to close.
    bool PollEvents(Input& input);

    Screen View() const;
    bool IsMinimized() const;
    /// Seconds between two refreshes of its display.
    double RefreshInterval() const;
    /// Shows what was drawn.
    void Present();

private:
    /// Keeps SDL's video side running.
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Translate(const SDL_Event& event, Input& input) const;
    void TranslateFinger(const SDL_Event& event, PointerEvent::Action action, Input& input) const;
    /// From a share of the window's width and height, counted from its top left corner.
    Vector2 ToScreen(Vector2 share) const;
    Vector2 MouseToScreen(int x, int y) const;
    Vector2Int PixelSize() const;

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Vector2 shape;
};

}  // namespace vorlis
