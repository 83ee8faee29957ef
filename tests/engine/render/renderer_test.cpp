/*
 * Draws frames into memory and judges them by the colours that come out and by the triangles they
 * cost. The fixture supplies a camera 12 m up, a slanting sun and a grey floor; the tests place
 * flat squares above it and ask what is seen at a point of the world. Asking draws a whole frame,
 * so statistics read afterwards belong to that draw. A square 3 m up throws its shadow 3 m along
 * x.
 */
#include "engine/render/renderer.h"

#include "engine/device/display.h"
#include "engine/render/camera.h"
#include "engine/render/daylight.h"
#include "engine/render/headless_context.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace {

// A level square, facing up.
Model Square(float half, Color color) {
    Geometry geometry;
    geometry.AddQuad(0, {{-half, 0, -half}}, {{-half, 0, half}}, {{half, 0, half}}, {{half, 0, -half}});
    return {std::make_shared<Mesh>(std::move(geometry)), {MakeMaterial({.color = color})}};
}

// The same, cut into cells² squares: a caster of many triangles.
Model Grid(float half, int cells, Color color) {
    Geometry geometry;
    const float step = 2 * half / static_cast<float>(cells);
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const float x = -half + step * static_cast<float>(i), z = -half + step * static_cast<float>(j);
            geometry.AddQuad(0, {{x, 0, z}}, {{x, 0, z + step}}, {{x + step, 0, z + step}},
                             {{x + step, 0, z}});
        }
    }
    return {std::make_shared<Mesh>(std::move(geometry)), {MakeMaterial({.color = color})}};
}

// Looks straight down on a grey floor, under a sun that throws shadows along x as far as things are high.
class RendererTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Display::Get().size = {128, 128};
        camera = Object::Create("Camera")->Add<Camera>();
        camera->object->SetPose({{0, 12, 0}, Euler(90, 0, 0)});
        Object::Create("Sun")->Add<Sun>()->object->SetRotation(Euler(45, 90, 0));
        Place(Square(20, kWhite.Shaded(0.6f)), {})->castsShadow = false;
    }

    static Ref<MeshRenderer> Place(Model model, Vec3 position) {
        const Ref<Object> object = Object::Create("Thing");
        object->SetPosition(position);
        return object->Add<MeshRenderer>(std::move(model));
    }

    // Gives the colour of whatever the camera meets first on the way to the point, which need not
    // lie there. The ray to {3, 0, 0} passes height 3 at x = 3 * 9 / 12 = 2.25, clear of a caster
    // that ends at x = 1.
    Pixel SeenAt(Vec3 point) {
        renderer.DrawFrame();
        const Int2 pixel(camera->WorldToScreen(point));
        return renderer.Screenshot().At(pixel.x, pixel.y);
    }

    // Declared before the renderer, so it is built first and destroyed after it.
    HeadlessContext context;
    Renderer renderer{Renderer::Output::Memory};
    Ref<Camera> camera;
};

TEST_F(RendererTest, AShadowFollowsItsCasterEvenFromTheCachedMap) {
    const int sunlit = SeenAt({3, 0, 0}).r;
    for (const bool isStatic : {false, true}) {
        const auto caster = Place(Square(1, kWhite), {0, 3, 0});
        caster->isStatic = isStatic;
        EXPECT_LT(SeenAt({3, 0, 0}).r, sunlit - 20);

        // The shadow moves 3 m along z with its caster: the old place must turn bright and {3, 0,
        // 3} dark. For a static caster the kept map has to be drawn again.
        caster->object->SetPosition({0, 3, 3});
        EXPECT_NEAR(SeenAt({3, 0, 0}).r, sunlit, 2);
        EXPECT_LT(SeenAt({3, 0, 3}).r, sunlit - 20);

        caster->object->DestroyNow();
        EXPECT_NEAR(SeenAt({3, 0, 3}).r, sunlit, 2);
    }
}

TEST_F(RendererTest, TheWideMapFollowsTheCameraAPartAFrame) {
    constexpr int kCasters = 8, kCells = 40, kTriangles = kCasters * 2 * kCells * kCells;
    for (int i = 0; i < kCasters; ++i)
        Place(Grid(1, kCells, kWhite), {8.f * float(i), 3, 0})->isStatic = true;
    // The usual floor ends at x = 20, while the last caster, at x = 56, drops its shadow at 59.
    // This second floor, from 46 to 66, catches it.
    Place(Square(10, kWhite.Shaded(0.6f)), {56, 0, 0})->castsShadow = false;
    renderer.DrawFrame();
    int most = 0;
    for (float x = 0; x <= 56; x += 0.5f) {
        camera->object->SetPosition({x, 12, 0});
        renderer.DrawFrame();
        // Eight casters of 2 * 40 * 40 = 3200 triangles make 25600. The peak of the whole ride is
        // kept, since a single frame that redraws them all is what must not happen.
        most = std::max(most, renderer.LastFrame().triangles);
    }
    EXPECT_LT(most, kTriangles) << "never all the still casters in one frame";
    EXPECT_LT(SeenAt({59, 0, 0}).r, SeenAt({59, 0, 4}).r - 20) << "the last one's shadow, in the new map";
}

TEST_F(RendererTest, DistanceChoosesTheNearModelTheFarModelOrNothing) {
    const Vec3 spot(0, 1, 0);
    const auto thing = Place(Square(1, {1, 0, 0}), spot);
    thing->farModel = Square(1, {0, 0, 1});
    // The spot is 11 m from the camera. A far distance of 5 therefore brings in the blue model,
    // and a draw distance of 8 leaves only the grey floor, the one thing here with green in it.
    EXPECT_EQ(SeenAt(spot).b, 0);
    thing->farDistance = 5;
    EXPECT_EQ(SeenAt(spot).r, 0);
    thing->drawDistance = 8;
    EXPECT_GT(SeenAt(spot).g, 80);
}

TEST_F(RendererTest, TheMiddleMeshWearsWhateverTheModelWears) {
    const Vec3 spot(0, 1, 0);
    const auto thing = Place(Square(1, {1, 0, 0}), spot);
    thing->middleMesh = Square(1, kWhite).mesh;
    thing->middleDistance = 5;
    thing->farModel = Square(1, {0, 0, 1});
    thing->farDistance = 15;
    // At 11 m, between 5 and 15, the middle mesh is drawn. It was taken from a white model, so a
    // green value of 0 proves that it wears the thing's red.
    EXPECT_GT(SeenAt(spot).r, 80);
    EXPECT_EQ(SeenAt(spot).g, 0);

    thing->model.materials = {MakeMaterial({.color = {0, 1, 0}})};
    thing->middleDistance = 3;
    EXPECT_GT(SeenAt(spot).g, 80);
    thing->farDistance = 6;
    EXPECT_GT(SeenAt(spot).b, 80);
}

TEST_F(RendererTest, AShadowModelCastsInsteadOfTheModelAndIsNeverSeen) {
    const int sunlit = SeenAt({3, 0, 0.7f}).r;
    for (const bool isStatic : {false, true}) {
        const auto thing = Place(Square(0.1f, kWhite), {0, 3, 0});
        thing->isStatic = isStatic;
        thing->shadowModel = Square(1, kWhite);
        // The wide square's shadow reaches z = 1 and the small one's only 0.1, so darkness at z =
        // 0.7 comes from the shadow model. The next check looks at the wide square's own place,
        // where white would show.
        EXPECT_LT(SeenAt({3, 0, 0.7f}).r, sunlit - 20);
        EXPECT_LT(SeenAt({0, 3, 0.7f}).r, sunlit + 10);
        EXPECT_GT(SeenAt({0, 3, 0}).r, sunlit + 40);
        thing->object->DestroyNow();
    }
}

TEST_F(RendererTest, AMovingThingOutOfSightCastsOnlyAShadowThatIsInSight) {
    const int sunlit = SeenAt({-4, 0, 0}).r;
    // Beside the camera and high up: its shadow falls ten metres along x, into the picture.
    Place(Square(1, kWhite), {-14, 10, 0});
    EXPECT_LT(SeenAt({-4, 0, 0}).r, sunlit - 20);

    constexpr int kTriangles = 2 * 10 * 10;
    const auto unseen = Place(Grid(1, 10, kWhite), {0, 1, -16}); // and its shadow beside it
    SeenAt({});
    EXPECT_LT(renderer.LastFrame().triangles, kTriangles) << "neither it nor its shadow is drawn";
    unseen->object->SetPosition({0, 1, -3});
    SeenAt({});
    // Its 200 triangles count twice, once in the picture and once in a shadow map.
    EXPECT_GE(renderer.LastFrame().triangles, 2 * kTriangles) << "it is seen, and casts";
}

TEST_F(RendererTest, AFrameWorkedOutAheadIsDrawnAsItWasThen) {
    const auto thing = Place(Square(1, {1, 0, 0}), {0, 1, 0});
    renderer.DrawFrame();
    const Bitmap drawnAtOnce = renderer.Screenshot();
    renderer.Prepare();
    renderer.Finish();
    renderer.DrawFrame();
    EXPECT_TRUE(std::ranges::equal(renderer.Screenshot().Pixels(), drawnAtOnce.Pixels()));

    thing->object->SetPosition({0, 1, 30}); // The next frame looks again.
    EXPECT_LT(SeenAt({0, 1, 0}).r, 200);
}

} // namespace
