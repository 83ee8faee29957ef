/*
 * Checks how a camera's size adapts to the shape of the screen and how an object is placed by the
 * edges of the view. Both tests build the camera through Eye. The screen's size has to be set
 * before that, because the camera is fitted while it is being built.
 */
#include "engine/device/display.h"
#include "framework/core/layout/alignment.h"
#include "framework/core/layout/get_screen.h"
#include "framework/core/layout/smart_aspect_ratio.h"
#include "support/engine_test.h"

using namespace ZEB;

namespace {

class Layout : public EngineTest {
protected:
    // An orthographic camera of size 5, ten metres back.
    static Ref<Object> Eye(Template::Builder more = [](Object&) {}) {
        return BuildObject("Main Camera", {}, [more](Object& eye) {
            eye.SetPosition({2, 1, -10});
            Camera& camera = *eye.Add<Camera>();
            camera.orthographic = true;
            camera.orthographicSize = 5;
            more(eye);
        });
    }
};

TEST_F(Layout, AScreenOfAnotherShapeShowsAboutTheDesignedWidth) {
    struct Case {
        Int2 screen;
        bool noAspects;
        float size;
    };
    // The width shown is twice the size times the aspect: 17.78 at 1920x1080 and at 1280x800 (2 *
    // 5.556 * 1.6), but 19.75 at 2400x1080 and 15.24 at 800x600. With no aspects, or on an upright
    // screen, the size stays 5.
    const Case cases[] = {{{2400, 1080}, false, 4.444f}, {{1920, 1080}, false, 5},
                          {{1280, 800}, false, 5.556f},  {{800, 600}, false, 5.714f},
                          {{1024, 768}, true, 5},        {{1080, 1920}, false, 5}};
    for (const Case& entry : cases) {
        Display::Get().size = entry.screen;
        const Ref<Object> eye = Eye([&entry](Object& object) {
            if (entry.noAspects) object.Add<SmartAspectRatio>()->aspects.clear();
            else object.Add<SmartAspectRatio>();
        });
        EXPECT_NEAR(eye->Get<Camera>()->orthographicSize, entry.size, 0.001f)
            << entry.screen.x << "x" << entry.screen.y;
        Frames(1);
        // After one frame the component is gone from the camera, except at 1920x1080, where it
        // stays.
        EXPECT_EQ(bool(eye->Get<SmartAspectRatio>()), entry.screen == Int2(1920, 1080));
        eye->DestroyNow();
    }
}

TEST_F(Layout, AnObjectIsPutAtAnEdgeOfTheViewAndKeepsItsRelativePlace) {
    Eye();
    // Size 5 gives a view 10 high. The camera stands at y = 1, so the bottom is at -4 and the top
    // at 6.
    EXPECT_NEAR(GetScreen::width(), 10 * 1280.f / 720, 0.001f);
    EXPECT_EQ(GetScreen::bottom(), -4);
    const Ref<Object> sign = BuildObject("Sign", {}, [](Object& sign) {
        sign.SetPosition({0, 0, 3});
        Alignment& alignment = *sign.Add<Alignment>();
        alignment.hAlign = hAlignment::right;
        alignment.vAlign = vAlignment::top;
        alignment.xOffset = -1;
    });
    EXPECT_NEAR(sign->Position().x, GetScreen::right() - 1, 0.001f);
    EXPECT_EQ(sign->Position().y, 6);
    EXPECT_EQ(sign->Position().z, 3);

    sign->SetPosition({4, -2, 3});
    Alignment& alignment = *sign->Get<Alignment>();
    // Notes the present place, so that SetAlignment can bring the sign back to it from the origin.
    alignment.GetRelativePosition();
    sign->SetPosition({});
    alignment.SetAlignment();
    EXPECT_NEAR(sign->Position().x, 4, 0.001f);
    EXPECT_NEAR(sign->Position().y, -2, 0.001f);
}

} // namespace
