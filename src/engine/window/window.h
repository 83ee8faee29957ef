#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"

struct SDL_Window;

// A resizable window with an OpenGL ES 3 context, which is current for as long as it lives. Failing to get
// either is a FatalError.
class Window {
public:
    Window(const std::string& title, Int2 size);

    // Hands what the player did to Input. With `wait`, it first sleeps until something happens.
    void TakeEvents(bool wait);
    void Present();
    void SetCursor(bool visible, bool locked);
    void SetKeepsScreenAwake(bool awake);
    static void CopyToClipboard(const std::string& text);

    Int2 PixelSize() const;
    bool Minimised() const;
    bool Focused() const { return focused_; }
    bool CloseRequested() const { return closeRequested_; }

private:
    struct Library {
        Library();
        ~Library();
    };

    Library library_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    bool focused_ = true;
    bool closeRequested_ = false;
};
