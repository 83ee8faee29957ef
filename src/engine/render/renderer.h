#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/graphics/flat_draw_list.h"

// Draws the running application with OpenGL ES 3.0. It belongs to the host, which must keep a context current
// for as long as the renderer lives, and it can outlive any number of applications.
class Renderer {
public:
    enum class Output { Window, Memory };

    struct Stats {
        int drawCalls = 0;
        int triangles = 0; // of every pass
    };

    explicit Renderer(Output output);
    ~Renderer();

    // Its handlers fill the list that is drawn over the 3D view, in the order of their subscription.
    static Event<FlatDrawList&>& Overlay();
    // Call at start: without it the software rasteriser spends most of its time giving memory back.
    static void TuneAllocator();

    // Works out what the next frame shows, and draws its shadows into maps that the last frame does not read:
    // so it may run while the last frame is still being drawn. Nothing may change before DrawFrame, which
    // otherwise does this itself.
    void Prepare();
    // Hands the frame to the rasteriser, which goes on drawing it after this returns.
    void DrawFrame();
    // Waits until the last frame is really drawn.
    void Finish();
    Bitmap Screenshot();
    Stats LastFrame() const;
    std::string DeviceName() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes_;
};
