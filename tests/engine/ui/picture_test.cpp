/*
 * Renders a small scene and a user interface into memory and compares single pixels and draw
 * counts with what should be there. The fixture provides the floor, sun, sky and camera; a test
 * adds its boxes or images, draws, and looks up the pixel where a point of the world or the screen
 * is seen. Looking up reads the last picture taken, so every change needs a new draw before it can
 * be checked. Unlit, plain colours are used where a pixel has to match exactly.
 */
#include "engine/device/display.h"
#include "engine/graphics/picture_file.h"
#include "engine/render/camera.h"
#include "engine/render/daylight.h"
#include "engine/render/graphics_settings.h"
#include "engine/render/headless_context.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/portrait.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/engine_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

MeshPtr Cube() {
    Geometry cube;
    for (const Vec3 normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        // Turning z = -0.5 to look along the reversed normal puts the corner half a unit out along
        // the normal itself: for kRight the face lies at x = 0.5.
        const auto corner = [&](float x, float y) {
            return Vertex{LookRotation(-normal) * Vec3(x, y, -0.5f), normal};
        };
        cube.AddQuad(0, corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f));
    }
    return std::make_shared<Mesh>(std::move(cube));
}

// A white floor under a slanting sun, seen from above and behind.
class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        Launch();
        Display::Get().size = {640, 360};
        camera = Object::Create("Camera")->Add<Camera>();
        camera->object->SetPose({{0, 5, -10}, Euler(20, 0, 0)});
        sun = Object::Create("Sun")->Add<Sun>();
        sun->object->LookAt({1, -1, 0});
        sun->object->Add<Sky>();
        // The box is 1 m thick and centred at -0.5, which puts the top of the floor at y = 0.
        AddBox({0, -0.5f, 0}, {40, 1, 40}, {.color = kWhite.Shaded(0.7f)})->isStatic = true;
    }

    Ref<MeshRenderer> AddBox(Vec3 centre, Vec3 size, Material material) {
        const Ref<Object> box = Object::Create("Box");
        box->SetLocalPose({centre, {}});
        box->SetLocalScale(size);
        return box->Add<MeshRenderer>(Model{cube, {MakeMaterial(std::move(material))}});
    }

    void Draw() {
        renderer.DrawFrame();
        picture = renderer.Screenshot();
    }

    // Gives the colour as a vector, so the axes serve as pure colours in the tests: kRight is red,
    // kUp green and kForward blue.
    Vec3 PixelAt(Vec2 point) const {
        const Color color = ToColor(picture.At(static_cast<int>(point.x), static_cast<int>(point.y)));
        return {color.r, color.g, color.b};
    }
    Vec3 Seen(Vec3 point) const { return PixelAt(Vec2(camera->WorldToScreen(point))); }
    // Compares with the floor at {-8, 0, 0}, so a test must keep that place sunlit and in view.
    bool Shaded(Vec3 point) const { return Seen(point).r < Seen({-8, 0, 0}).r - 0.15f; }

    HeadlessContext context;
    Renderer renderer{Renderer::Output::Memory};
    MeshPtr cube = Cube();
    Ref<Camera> camera;
    Ref<Sun> sun;
    Bitmap picture;
};

TEST_F(PictureTest, ShadowsFollowWhatMovesAndAreKeptForWhatDoesNot) {
    AddBox({-4, 2, 0}, Vec3(1.5f), {.color = kBlue, .smoothness = 0.8f})->isStatic = true;
    const Ref<Object> moving = AddBox({1, 2, 0}, Vec3(1.5f), {.color = kRed})->object;
    Draw();
    // The sun falls at 45 degrees along x, so a box 2 m up has its shadow 2 m further on: from -4
    // to -2 and from 1 to 3.
    EXPECT_TRUE(Shaded({-2, 0, 0}) && Shaded({3, 0, 0}) && !Shaded({6, 0, 0}));
    const int withBothMaps = renderer.LastFrame().drawCalls;
    Draw();
    // With nothing moved, the floor, the still box and the moving box are not drawn into the
    // shadow maps again, which saves three draws.
    EXPECT_EQ(renderer.LastFrame().drawCalls, withBothMaps - 3);

    moving->SetPosition({4, 2, 0});
    Draw();
    // Only the moved box is drawn again for its shadow; the two still casters stay saved.
    EXPECT_EQ(renderer.LastFrame().drawCalls, withBothMaps - 2);
    // The old shadow reached from x = 1.5 to 4.5 and the new one from 4.5 to 7.5, so 2 must be
    // bright again.
    EXPECT_TRUE(Shaded({6, 0, 0}) && !Shaded({2, 0, 0}));
    sun->shadows = false;
    Draw();
    EXPECT_FALSE(Shaded({6, 0, 0}));
}

TEST_F(PictureTest, WhatIsUnseenFarOrMergedCostsLess) {
    // Shadows would add draws of their own and blur the count.
    sun->shadows = false;
    Draw();
    const Renderer::Stats empty = renderer.LastFrame();
    // The first box is behind the camera. The second is in front but about 40 m off, twice its
    // draw distance.
    AddBox({0, 0, -30}, Vec3(1), {});
    AddBox({0, 0, 30}, Vec3(1), {})->drawDistance = 20;
    const Ref<MeshRenderer> far = AddBox({0, 2, 60}, Vec3(3), {.color = kRed, .lit = false, .hazy = false});
    far->farModel = {cube, {MakeMaterial({.color = kGreen, .lit = false, .hazy = false})}};

    const Ref<Object> row = Object::Create("Row");
    const Model model{cube, {MakeMaterial({.color = kBlue, .lit = false})}};
    for (int i = 1; i <= 5; ++i)
        row->AddChild("Crate", {i * 1.5f, 1, 1})->Add<MeshRenderer>(model)->isStatic = true;
    // A mirrored scale turns triangles inside out. The crate at x = 7.5 is looked at below to see
    // that merging keeps its front faces.
    row->Children().back()->SetLocalScale({-1, 1, 1});
    MergeStatic(*row);
    Draw();
    // One draw is for the distant box, which shows its green far model, and one for all five
    // crates together.
    EXPECT_EQ(renderer.LastFrame().drawCalls, empty.drawCalls + 2);
    EXPECT_EQ(Seen({0, 2, 60}), kUp);
    EXPECT_EQ(Seen({7.5f, 1, 1}), kForward);
}

TEST_F(PictureTest, GlassOutlinesLinesAndParticlesShow) {
    AddBox({-4, 2, 0}, Vec3(2), {.color = kRed, .lit = false});
    AddBox({-4, 2, 0}, Vec3(3), {.color = kBlue.WithAlpha(0.5f), .lit = false, .seeThrough = true});
    const Ref<Outline> outline =
        AddBox({0, 2, 0}, Vec3(1), {.color = kRed, .lit = false})->object->Add<Outline>();
    outline->color = kGreen;
    outline->width = 16;
    const Ref<LineRenderer> line = Object::Create("Line")->Add<LineRenderer>();
    line->points = {{2, 1, 0}, {6, 1, 0}};
    line->startColor = line->endColor = kBlue;
    const Ref<ParticleEmitter> smoke = line->object->AddChild("Smoke", {4, 4, 0})->Add<ParticleEmitter>();
    smoke->startSize = 1;
    smoke->startColor = kRed;
    smoke->Burst(1);
    Draw();

    // Half blue over red gives {0.5, 0, 0.5}: the glass is blended once over what stands inside
    // it.
    EXPECT_THAT(Seen({-4, 2, 0}), IsNear(Vec3(0.5f, 0, 0.5f), 0.02f));
    EXPECT_EQ(Seen({0, 2, 0}), kRight);
    // Three pixels to the right of the box's front edge lies the outline, not the box.
    EXPECT_EQ(PixelAt(Vec2(camera->WorldToScreen({0.5f, 2, -0.5f})) + Vec2(3, 0)), kUp);
    EXPECT_EQ(Seen({4, 1, 0}), kForward);
    EXPECT_THAT(Seen({4, 4, 0}), IsNear(kRight, 0.05f));
    Play(1.1);
    EXPECT_EQ(smoke->Count(), 0);
}

TEST_F(PictureTest, TheInterfaceStaysSharpOverAScaledViewAndShowsRenderedTextures) {
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    const auto addImage = [&](Vec2 corner, TexturePtr texture) {
        const Ref<Image> image = canvas->AddChild("Image")->Add<Image>(
            kWhite, texture ? std::make_shared<Sprite>(texture) : nullptr);
        image->Box().Pin(corner).size = {200, 200};
        return image;
    };
    const Ref<Image> timer = addImage({0, 0}, nullptr);
    timer->color = kGreen;
    timer->fill = Image::Fill::Radial;
    timer->SetFillAmount(0.5f);

    const Ref<Object> crate = AddBox({0, 50, 0}, Vec3(1), {.color = kRed, .lit = false})->object;
    addImage({1, 0}, Portrait::Of(*crate, {64, 64}, {1, -1, 1}));
    // The portrait is finished by now, so its picture stays after the crate has gone.
    crate->DestroyNow();
    // This box and the mirror camera are 50 m down, away from the main view, so the blue can reach
    // the picture only through the texture.
    AddBox({0, -50, 3}, Vec3(1), {.color = kBlue, .lit = false});
    const Ref<Camera> mirror = canvas->AddChild("Mirror", {0, -50, 0})->Add<Camera>();
    addImage({1, 1}, mirror->target = std::make_shared<Texture>(Bitmap({64, 64})));

    const Ref<Object> sign = BuildObject("Sign", {}, [](Object& root) {
        root.SetPosition({0, 3, 0});
        root.Add<UiRect>()->size = {600, 200};
        root.Add<WorldCanvas>();
        root.Add<Label>("<color=#ff0000>█</color> Цех <icon=wrench>", 120)->alignment =
            TextAnchor::MiddleLeft;
    });
    // The view is drawn at 320 by 180 and stretched, while the interface must keep the full 640 by
    // 360.
    GraphicsSettings::Get().renderScale = 0.5f;
    GraphicsSettings::Get().edgeFilter = true;
    Draw();

    // The image covers 100 pixels and half of it is filled, from 50 to 99. The neighbours at 49
    // and 100 show the scene behind, with no green edge smeared over them.
    EXPECT_EQ(PixelAt({99, 50}), kUp);
    EXPECT_GT(PixelAt({100, 50}).r, 0.3f);
    EXPECT_GT(PixelAt({49, 50}).r, 0.3f);
    EXPECT_EQ(PixelAt({590, 50}), kRight);
    EXPECT_EQ(PixelAt({590, 310}), kForward);
    EXPECT_THAT(Seen(sign->Position() + Vec3(-2.6f, 0, 0)), IsNear(kRight, 0.05f));
    // Saving as PNG and reading back must not change a single pixel.
    EXPECT_TRUE(std::ranges::equal(DecodePicture(EncodePng(picture))->Pixels(), picture.Pixels()));

    // The text changes after it has been drawn once, so the next frame must not reuse the old
    // letters and colours.
    sign->Get<Label>()->SetText("<color=#00ff00>█</color> Цех <icon=wrench>");
    Draw();
    EXPECT_THAT(Seen(sign->Position() + Vec3(-2.6f, 0, 0)), IsNear(kUp, 0.05f)) << "a sign that changes";
}

TEST_F(PictureTest, InterfaceDrawsJoinWhereNothingLiesBetweenAndKeepTheirOrderWhereSomethingDoes) {
    const Ref<Object> canvas = Object::Create("Canvas");
    canvas->Add<Canvas>();
    Bitmap white({4, 4});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) white.At(x, y) = ToPixel(kWhite);
    const auto texture = std::make_shared<Texture>(std::move(white));
    const auto addImage = [&](Vec2 corner, Color color, bool textured) {
        const Ref<Image> image = canvas->AddChild("Image")->Add<Image>(
            color, textured ? std::make_shared<Sprite>(texture) : nullptr);
        image->Box().Pin({0, 0}, corner).size = {100, 100};
        return image;
    };
    // Plain, textured, plain, textured, side by side: the plain ones join, and so do the textured ones.
    for (int i = 0; i < 4; ++i) addImage({float(i) * 120, 0}, kWhite, i % 2 == 1);
    Draw();
    Draw(); // the first frame also draws the still shadows
    const int sideBySide = renderer.LastFrame().drawCalls;

    // A plain square under a textured one under a plain one. The first two join the draws above; the last
    // lies on the textured one, so it is drawn on its own, after it.
    addImage({0, 200}, kRed, false);
    addImage({20, 200}, kWhite, true)->color = kGreen;
    addImage({40, 200}, kBlue, false);
    Draw();
    EXPECT_EQ(renderer.LastFrame().drawCalls, sideBySide + 1);
    // Positions are given in canvas units and have to be scaled to pixels. Of the three squares,
    // red alone covers x from 0 to 20, green lies on top from 20 to 40, and blue from 40 on.
    const float scale = canvas->Get<UiRect>()->PixelsPerUnit();
    EXPECT_EQ(PixelAt(Vec2(10, 250) * scale), kRight);
    EXPECT_EQ(PixelAt(Vec2(30, 250) * scale), kUp);
    EXPECT_EQ(PixelAt(Vec2(100, 250) * scale), kForward) << "blue lies on green";
}

} // namespace
