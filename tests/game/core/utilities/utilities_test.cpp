#include "engine/device/device.h"
#include "engine/render/headless_context.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/renderer.h"
#include "game/core/utilities/car_rot.h"
#include "game/core/utilities/collider_controller.h"
#include "game/core/utilities/editing/extension_linker.h"
#include "game/core/utilities/editing/mesh_tools.h"
#include "game/core/utilities/editing/scenery_tools.h"
#include "game/core/utilities/fog_camera_callback.h"
#include "game/core/utilities/force_to_acessible_volume.h"
#include "game/core/utilities/fps_display.h"
#include "game/core/utilities/look_at_camera.h"
#include "game/core/utilities/overlap_box.h"
#include "game/core/utilities/spray_controller.h"
#include "game/core/utilities/system_switches.h"
#include "game/core/utilities/timer.h"
#include "game/core/utilities/twinkle.h"
#include "support/physics_test.h"
#include "support/touches.h"

namespace {

using testing::ElementsAre;

class UtilitiesTest : public EngineTest {
protected:
    static Ref<Object> MainCamera(Vec3 position, Quat rotation = {}) {
        const Ref<Object> camera = Object::Create("Main Camera No Fog");
        camera->tag = Camera::kMainTag;
        camera->SetPose({position, rotation});
        camera->Add<Camera>();
        return camera;
    }

    static Ref<RigidBody> Floating(Vec3 center) {
        const Ref<RigidBody> body = Crate(center);
        body->SetUseGravity(false);
        body->angularDrag = 0;
        return body;
    }
};

TEST_F(UtilitiesTest, ATimerFacesTheCameraCountsDownAndHides) {
    MainCamera({5, 0, 0});
    const Ref<Object> sign = Object::Create("Timer");
    const Ref<Timer> timer = sign->Add<Timer>();
    timer->timerText = sign->Add<Label>();
    sign->Add<LookAt>();
    const Ref<Object> orphan = Object::Create("NoLinker");
    orphan->Add<LookAtCamera>();
    timer->StartTimer(5);
    Play(1.5);
    EXPECT_EQ(timer->timerText->Text(), "3.5");
    EXPECT_THAT(sign->Forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(orphan->Forward(), kForward);
    Device::Profile().language = "ru";
    Play(0.5);
    EXPECT_EQ(timer->timerText->Text(), "3,0"); // the device's decimal mark
    Play(3.1);
    EXPECT_FALSE(sign->Active());
}

TEST_F(UtilitiesTest, AnOverlapBoxIsOccupiedByTaggedCollidersOnly) {
    const Ref<OverlapBox> box = Zone({}, Vec3(10))->object->Add<OverlapBox>();
    Floating({3, 0, 0});
    const Ref<Object> car = Floating({})->object;
    car->tag = "Car";
    car->Add<SphereCollider>();
    Play(0.1);
    EXPECT_THAT(box->objectsEnter, ElementsAre(car, car));
    car->SetPosition({20, 0, 0});
    Play(0.1);
    EXPECT_FALSE(box->Cast());
    car->SetPosition({});
    Play(0.1);
    car->DestroyNow();
    Play(0.1);
    EXPECT_TRUE(box->Cast());
    box->DeleteNull();
    EXPECT_FALSE(box->Cast());
}

TEST_F(UtilitiesTest, TheSprayButtonSpraysInThePickersColour) {
    Ref<SprayController> panel;
    BuildObject("SprayPanel", {}, [&](Object& root) {
        panel = root.Add<SprayController>();
        panel->spray = root.AddChild("Can")->Add<SprayCan>();
        panel->spray->sprayParticle = panel->spray->object->Add<ParticleEmitter>();
        panel->colorPicker = root.AddChild("Colours")->Add<ColorPicker>();
        panel->colorPicker->field = panel->colorPicker->object->Add<Image>();
    });
    Frames(1);
    panel->colorPicker->SetColor({0, 1, 0, 1});
    EXPECT_THAT(Vec3(panel->spray->paintSphere.color.r, panel->spray->paintSphere.color.g, 0),
                IsNear(Vec3(0, 1, 0), 1e-4f));
    panel->StartSpraying();
    EXPECT_TRUE(panel->spray->IsSpraying());
    panel->StopSpray();
    EXPECT_FALSE(panel->spray->IsSpraying());
}

TEST_F(UtilitiesTest, CollidersComeOnLateAndSwitchesReachTheDisplay) {
    const Ref<Object> part = BuildObject("Part", {}, [](Object& root) {
        root.Add<ColliderController>()->colliders = {root.Add<BoxCollider>()};
        root.Add<DontSleepDisplay>();
        root.Add<MouseLock>();
        root.Add<Label>();
        root.Add<DeviceTypeUI>();
    });
    Play(0.4);
    EXPECT_FALSE(part->Get<Collider>()->Enabled());
    Play(0.2);
    EXPECT_TRUE(part->Get<Collider>()->Enabled());
    EXPECT_EQ(Display::Get().sleepTimeout, Display::kNeverSleep);
    EXPECT_EQ(part->Get<Label>()->Text(), "none\nnone");
    app->SetFocused(false);
    EXPECT_FALSE(Display::Get().cursorLocked);
    app->SetFocused(true);
    EXPECT_TRUE(Display::Get().cursorLocked);
}

TEST_F(UtilitiesTest, ABodyIsPulledBackIntoItsVolumeAndSpunUpToALimit) {
    Zone({}, Vec3(10))->object->SetLayer(9);
    const Ref<RigidBody> body = Floating({});
    const auto pull = body->object->Add<ForceToAcessibleVolume>();
    pull->accesibleVolumeLayer = 9;
    pull->maxForce = 5;
    body->SetVelocity({5, 0, 0});
    Play(0.9);
    EXPECT_NEAR(body->Velocity().x, 5, 1e-3);
    EXPECT_TRUE(PlayUntil([&] { return body->Velocity().x < 0 && body->object->Position().x < 5; }));

    const Ref<RigidBody> top = Floating({0, 50, 0});
    top->object->Add<CarRot>()->maxRotationAngle = 3;
    Controls::SetOnScreen("Horizontal", 1);
    Play(1);
    EXPECT_NEAR(top->AngularVelocity().y, 3, 0.01);
}

TEST_F(UtilitiesTest, TheFrameRateShowsOnceItIsMeasuredAndSurvivesAPause) {
    Object::Create("Fps")->Add<FPSDisplay>();
    Frames(2);
    const Ref<Label> label = World::Find<Label>();
    EXPECT_EQ(label->Text(), "");
    Time::SetScale(0);
    Frames(2);
    Time::SetScale(1);
    Play(0.6);
    EXPECT_EQ(label->Text(), "60.0");
    EXPECT_EQ(label->color, Color(0, 1, 0));
    for (int frame = 0; frame < 30; ++frame) app->RunFrame(1.0 / 20);
    EXPECT_EQ(label->Text(), "20.0");
    EXPECT_EQ(label->color, Color(1, 0, 0));
    Device::Profile().language = "ru";
    for (int frame = 0; frame < 30; ++frame) app->RunFrame(1.0 / 20);
    EXPECT_EQ(label->Text(), "20,0");
}

TEST_F(UtilitiesTest, ATorchGlowsByTheSizeOfItsFlameAndOneCameraSeesNoHaze) {
    const Ref<Object> torch = BuildObject("Torch", {}, [](Object& root) {
        root.Add<MeshRenderer>(Model{Tiles(1), {MakeMaterial({.name = "mat_torch_01 wood"})}});
        root.AddChild("fx_fire", kUp)->Add<MeshRenderer>(Model{Tiles(1), {MakeMaterial({})}});
        root.AddChild("Light")->Add<Halo>();
        root.Add<twinkle>();
        root.Add<FogCameraCallback>();
    });
    Play(1);
    EXPECT_THAT(torch->Find("Light")->Position(), IsNear(Vec3(0.5f, 1, 0.5f), 1e-3f));
    EXPECT_NEAR(torch->GetInChildren<Halo>()->intensity, 1 + std::sqrt(2), 1e-3);
    EXPECT_NEAR(torch->Get<MeshRenderer>()->model.materials[0]->glow.r, 2.3 + std::sqrt(2) / 3, 1e-3);

    MainCamera({0.5f, 1, -3});
    Display::Get().size = {64, 64};
    bool hazyWhileDrawing = true;
    Camera::Drawing() +=
        [&](const Camera&, bool begins) { hazyWhileDrawing &= !begins || Sky::Current().hazeStart < 1000; };
    const HeadlessContext context;
    Renderer renderer(Renderer::Output::Memory);
    renderer.DrawFrame();
    EXPECT_GT(renderer.Screenshot().At(32, 38).r, 50);
    EXPECT_FALSE(hazyWhileDrawing);
    EXPECT_LT(Sky::Current().hazeStart, 1000);
}

TEST_F(UtilitiesTest, GroundColoursAreReadFromTheTextureUnderVerticesAndTaps) {
    const MeshPtr tile = Tiles(1);
    for (Vertex& vertex : tile->Edit().vertices) vertex.uv = {vertex.position.x, vertex.position.z};
    Bitmap map({2, 1}, {200, 30, 30});
    map.At(1, 0) = {20, 60, 180};
    const Ref<Object> ground = Object::Create("Ground");
    ground->Add<MeshRenderer>(Model{tile, {MakeMaterial({.texture = std::make_shared<Texture>(map)})}});
    ground->Add<MeshCollider>(tile);
    const Ref<MeshColorChecker> checker = ground->Add<MeshColorChecker>();

    const auto mesh =
        std::make_shared<Mesh>(Geometry{{{{0.2f, 0, 0.5f}}, {{9, 0, 9}}, {{0.8f, 0, 0.5f}}}, {{0, 1, 2}}});
    const Ref<Object> land = Object::Create("Land");
    land->Add<MeshRenderer>(Model{mesh});
    const Ref<MeshSplitter> splitter = land->Add<MeshSplitter>();
    QueueTap(MainCamera({0.7f, 5, 0.5f}, Euler(90, 0, 0))->Get<Camera>()->ViewSize() / 2);
    Frames();
    EXPECT_THAT(splitter->colors, ElementsAre(Color(1, 0, 0), kClear, Color(0, 0, 1)));
    EXPECT_EQ(mesh->Read().vertices[2].color, Pixel(0, 0, 255));
    EXPECT_THAT(checker->Colors, ElementsAre(Color(0, 0, 1)));

    land->Add<MeshCutter>()->CutLandscapeMesh(2);
    EXPECT_EQ(land->Get<MeshRenderer>()->model.mesh->Read().vertices[1].position, Vec3(4, 0, 4));
    Object::Create("Bare")->Add<MeshCutter>();
    Frames();
    EXPECT_EQ(TakeLogged("Mesh or MeshFilter not found!"), 1);
}

TEST_F(UtilitiesTest, SceneryIsPlantedAtMarkersAndClearedAgain) {
    const Ref<Object> park = Object::Create("Park");
    const Ref<TreeEdit> trees = park->Add<TreeEdit>();
    trees->treeInGame = {park->AddChild("Marker", {1, 2, 3})};
    trees->treeVariants = {Template::Make("Oak", [](Object&) {})};
    trees->SetupTree();
    EXPECT_EQ(park->Require("Oak")->Position(), Vec3(1, 2, 3));
    const Ref<StolbSet> poles = park->Add<StolbSet>();
    poles->stolbSpawned = trees->treeSpawned;
    poles->DeleteStolb();
    EXPECT_FALSE(park->Find("Oak"));
}

// The second car's list of ghosts becomes the first car's too: one list, which a ghost added later is in for
// both.
TEST_F(UtilitiesTest, ALinkerHandsTheSecondCarsGhostsToTheFirst) {
    const Ref<Object> shop = Object::Create("Shop");
    const Ref<ExtensionLinker> linker = shop->Add<ExtensionLinker>();
    linker->firstCar = shop->AddChild("First")->Add<CarConstructor>();
    linker->secondCar = shop->AddChild("Second")->Add<CarConstructor>();
    linker->firstCar->detailsDuplicate->push_back(shop->AddChild("OldGhost")->Add<RootElement>());
    linker->secondCar->detailsDuplicate->push_back(shop->AddChild("Ghost")->Add<RootElement>());
    linker->Transfer();
    linker->secondCar->detailsDuplicate->push_back(shop->AddChild("LaterGhost")->Add<RootElement>());
    EXPECT_EQ(linker->firstCar->detailsDuplicate, linker->secondCar->detailsDuplicate);
    ASSERT_EQ(linker->firstCar->detailsDuplicate->size(), 2);
    EXPECT_EQ(linker->firstCar->detailsDuplicate->back()->object->name, "LaterGhost");
}

} // namespace
