/*
 * Starts SDL, opens a window with an OpenGL ES context and sorts the events that arrive. Library,
 * window and context are built in that order and destroyed in reverse, so the context goes before
 * its window and SDL shuts down last. TakeEvents keeps quitting and focus as flags for the owner's
 * loop to read, and passes other events to QueueSystemInput.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/window/system_input.h"

namespace {

constexpr Int2 kSmallestSize{320, 180};

// The attributes have to be set before SDL_CreateWindow, which picks the pixel format by them. A
// failure gives null, which the constructor turns into a FatalError.
SDL_Window* Open(const std::string& title, Int2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

[[noreturn]] void RejectDisplay() {
    throw FatalError(
        "There is no display to open a window on. Start the game from a desktop, or set DISPLAY.");
}

} // namespace

Window::Library::Library() {
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        RejectDisplay();
    // SDL_Init picks the driver, so the hints come first. With WAYLAND_DISPLAY set, X11 is still
    // tried before Wayland. An SDL_VIDEODRIVER in the environment outranks this hint.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Otherwise a touch would also arrive as a mouse event, and one finger would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) RejectDisplay();
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // The game does without.
}

Window::Library::~Library() { SDL_Quit(); }

Window::Window(const std::string& title, Int2 size)
    : window_(Open(title, size), &SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, &SDL_GL_DeleteContext) {
    // A missing window ends here too, as it leaves the context null. The throw still destroys the
    // members already built, so SDL_Quit runs.
    if (!context_) {
        throw FatalError(
            fmt::format("Cannot start OpenGL ES 3 ({}). Install a graphics driver, or the packages "
                        "libegl-mesa0 and libgl1-mesa-dri.",
                        SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::TakeEvents(bool wait) {
    // Given null, SDL_WaitEvent leaves the event in the queue, so the loop below still gets it.
    if (wait) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            closeRequested_ = true;
        } else if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
        } else {
            Int2 points;
            SDL_GetWindowSize(window_.get(), &points.x, &points.y);
            QueueSystemInput(event, points, PixelSize());
        }
    }
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

// The mouse is a finger, so a locked cursor is only kept inside the window.
void Window::SetCursor(bool visible, bool locked) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
    SDL_SetWindowMouseGrab(window_.get(), locked ? SDL_TRUE : SDL_FALSE);
}

void Window::SetKeepsScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }
void Window::CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

Int2 Window::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    // Neither side is ever below 1: a drawable of 0 by 720 is reported as 1 by 720.
    return glm::max(size, Int2(1));
}

bool Window::Minimised() const {
    return SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}
