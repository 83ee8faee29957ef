#include "engine/render/camera.h"

#include "engine/device/display.h"
#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {};

// A point at the right edge of a 16:9 view stays at the edge of narrower screens, and the wider one shows
// more beside it with the same height.
TEST_F(CameraTest, AViewThatKeepsItsWidthGrowsInHeightOnNarrowerScreensOnly) {
    const Ref<Camera> camera = Object::Create("Eye")->Add<Camera>();
    camera->fieldOfView = 50;
    camera->narrowestAspect = 16.f / 9;
    const float edge = 10 * std::tan(25 * kRadiansPerDegree) * 16 / 9; // m aside, 10 m ahead
    struct Case {
        Int2 size;
        float edgeAt, view; // across the screen, of its width; degrees from bottom to top
    };
    for (const Case& each :
         {Case{{1280, 720}, 1, 50}, Case{{1024, 768}, 1, 63.74f}, Case{{2400, 1080}, 0.9f, 50}}) {
        Display::Get().size = each.size;
        EXPECT_NEAR(camera->WorldToScreen({edge, 0, 10}).x / static_cast<float>(each.size.x), each.edgeAt,
                    0.001f)
            << each.size.x;
        EXPECT_NEAR(camera->VerticalView(), each.view, 0.01f) << each.size.x;
    }
    camera->narrowestAspect = 0;
    Display::Get().size = {1024, 768};
    EXPECT_EQ(camera->VerticalView(), 50);
}

// A window of no size (minimised, or not yet shown) or of no width has no aspect: the view keeps its field.
TEST_F(CameraTest, AViewOfNoSizeKeepsItsFieldOfView) {
    const Ref<Camera> camera = Object::Create("Eye")->Add<Camera>();
    camera->fieldOfView = 50;
    for (const float narrowest : {0.f, 16.f / 9}) {
        camera->narrowestAspect = narrowest;
        for (const Int2 size : {Int2(0, 0), Int2(0, 720)}) {
            Display::Get().size = size;
            EXPECT_EQ(camera->VerticalView(), 50) << narrowest << " " << size.x << "x" << size.y;
        }
    }
}

} // namespace
