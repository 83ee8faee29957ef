/*
 * Puts a drivable car on a wide flat ground and drives it through the on-screen pedals and arrows,
 * or through keys, as a player would. Spawn replaces the car, Hold sets which widgets are pressed,
 * Reach accelerates straight ahead, and Watch looks at the car after each frame. Results are read
 * from position, tilt, slip, gears, damage, effects and sound. The widgets have to exist before a
 * car is spawned and driven, and a held pedal stays down until the next Hold.
 */
#include "content/vehicles/drivable_car.h"
#include "content/vehicles/driving_controls.h"
#include "engine/audio/audio_source.h"
#include "engine/input/controls.h"
#include "kits/vehicle/chase_camera.h"
#include "kits/vehicle/tyre_effects.h"
#include "kits/vehicle/vehicle_damage.h"
#include "support/physics_test.h"
#include "support/touches.h"

namespace {

class DrivingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Centred 1 below zero and 2 thick, the ground has its surface at y = 0, so heights read
        // directly as heights above it.
        Block({0, -1, 0}, {4000, 2, 4000});
        BuildObject("Screen", {}, [](Object& root) { AddDrivingControls(ScreenCanvas("Hud", 0, root)); });
        Spawn(CarStyle::Hatchback);
    }

    void Spawn(CarStyle style, Pose pose = {}) {
        // The old car goes at once, or the new one could be built inside it.
        if (car) car->object->DestroyNow();
        BuildObject("Car", {}, [&](Object& root) {
            root.SetPose(pose);
            built = BuildDrivableCar(root, style, kWhite);
        });
        car = built.vehicle;
        car->controlled = car->engineRunning = true;
        // Lifts fingers left over from the last drive, so the new car settles on its wheels with
        // no pedal pressed.
        Hold({});
        Play(0.5);
    }

    // One finger on each of these widgets, and none anywhere else.
    void Hold(const std::vector<std::string>& widgets) {
        // Fingers are numbered from 0 without gaps. With two down, 1 is lifted and then 0, so the
        // next press starts at 0 again.
        for (; fingers_ > 0; --fingers_) Input::Queue(Touch{fingers_ - 1, Touch::Stage::Ended, {}});
        for (const std::string& name : widgets)
            Input::Queue(Touch{fingers_++, Touch::Stage::Began, WidgetNamed(name).rect.Center()});
    }

    void Reach(float speed) {
        Hold({"GasPedal"});
        // Only the gas is held, so any steering ends here. A failed ASSERT leaves this helper but
        // not the test that called it.
        ASSERT_TRUE(PlayUntil([&] { return car->Speed() >= speed; }, 40)) << car->Speed();
    }

    void Watch(double seconds, const std::function<void()>& look) {
        for (double played = 0; played < seconds; played += kFrame) {
            Frames();
            look();
        }
    }

    Vec3 Position() const { return car->object->Position(); }
    float Tilt() const { return Angle(car->object->Up(), kUp); }
    // Slip alone is not enough: a car that has slowed to 15 or less does not count as drifting,
    // however far its tail hangs out.
    bool Drifting() const { return car->RearSidewaysSlip() > 0.25f && car->Speed() > 15; }

    DrivableCar built;
    Ref<Vehicle> car;

private:
    int fingers_ = 0;
};

// A loose part that counts how often the damage code checks its joint, and gets its full strength
// back on repair.
struct Bumper final : LoosePart {
    void CheckJoint() override { ++checks; }
    void OnRepair() override { strength = 100; }

    int checks = 0;
};

TEST_F(DrivingTest, ParkedItStandsStillAndSleepsAlsoOnASlope) {
    EXPECT_TRUE(PlayUntil([&] { return car->body->Sleeping(); }, 1));
    EXPECT_THAT(Position(), IsNear(Vec3(0), 0.01f));

    const Quat slope = Euler(8, 0, 4);
    // The centre lies half the thickness below (50, 5, 0) along the slope's own up, so the tilted
    // surface passes through that point. The van starts slightly above it.
    Block(Vec3(50, 5, 0) - slope * kUp, {20, 2, 20}, slope);
    Spawn(CarStyle::Van, {{50, 5.1f, 0}, slope});
    car->controlled = car->engineRunning = false;
    Play(4);
    // Taken after the van has settled, so the next 20 s show creep and not the first drop.
    const Vec3 parked = Position();
    Play(20);
    EXPECT_TRUE(car->body->Sleeping());
    EXPECT_THAT(Position(), IsNear(parked, 1e-4f));
}

TEST_F(DrivingTest, EveryStyleRunsStraightAtTopSpeedAndStaysUprightAtFullLock) {
    for (const CarStyle style : kCarStyles) {
        SCOPED_TRACE(CarShape::Of(style).name);
        Spawn(style);
        Reach(car->topSpeed * 0.98f);
        Play(3);
        EXPECT_EQ(car->Gear(), 5);
        EXPECT_LT(car->Speed(), car->topSpeed * 1.01f);
        EXPECT_NEAR(Position().x, 0, 0.5f);

        float tilt = 0, slide = 0;
        // Going from one lock straight to the other throws the weight across the car, which leans
        // it more than a steady turn would.
        for (const char* arrow : {"SteerLeft", "SteerRight", "SteerLeft"}) {
            Hold({"GasPedal", arrow});
            Watch(2.5, [&] {
                tilt = std::max(tilt, Tilt()), slide = std::max(slide, std::abs(car->SlideAngle()));
            });
        }
        EXPECT_LT(tilt, 8);
        EXPECT_LT(slide, 14);
    }
}

TEST_F(DrivingTest, ItBrakesThenReversesAndNeedsItsEngine) {
    Reach(80);
    const float from = Position().z;
    Hold({"BrakePedal"});
    ASSERT_TRUE(PlayUntil([&] { return car->Gear() == Gearbox::kReverse; }, 4));
    // Covers the whole way from speed 80 to the change into reverse.
    EXPECT_LT(Position().z - from, 35);
    Play(4);
    EXPECT_LT(car->body->Velocity().z, -5);
    // In reverse the brake pedal acts as the throttle, so holding it on drives the car backwards.
    EXPECT_EQ(car->ThrottleInput(), 1);

    Spawn(CarStyle::Sedan);
    car->engineRunning = false;
    Hold({"GasPedal"});
    Play(2);
    EXPECT_THAT(Position(), IsNear(Vec3(0), 0.02f));
}

TEST_F(DrivingTest, KeysAndTheTouchWheelSteerToo) {
    Input::Queue(KeyChange{Key::W, true});
    Input::Queue(KeyChange{Key::A, true});
    Play(2);
    EXPECT_LT(Position().x, -1);
    // A key counts as held until its release is queued. W stays down, so the car keeps driving
    // while the wheel is tried.
    Input::Queue(KeyChange{Key::A, false});

    VehicleSettings::Get().touchSteering = TouchSteering::Wheel;
    Frames(2);
    EXPECT_FALSE(WidgetNamed("SteerLeft").object);
    const Vec2 top = WidgetNamed("SteeringWheelControl").rect.Center() + Vec2(0, 100);
    Input::Queue(Touch{0, Touch::Stage::Began, top});
    // The finger goes from (0, 100) to (70, 70) about the wheel's centre, a turn of 45 degrees.
    Input::Queue(Touch{0, Touch::Stage::Moved, top + Vec2(70, -30)});
    Play(1);
    EXPECT_NEAR(car->SteerInput(), 0.45f, 0.1f);
    Input::Queue(Touch{0, Touch::Stage::Ended, top});
    Play(0.5);
    EXPECT_EQ(car->SteerInput(), 0);
}

TEST_F(DrivingTest, InDriftModeButtonsStartHoldAndEndASlide) {
    VehicleSettings::Get().preset = HandlingPreset::Drift;
    for (const CarStyle style : kCarStyles) {
        SCOPED_TRACE(CarShape::Of(style).name);
        Spawn(style);
        Reach(40);
        for (const char* arrow : {"SteerRight", "SteerLeft"}) {
            Hold({"GasPedal", arrow});
            Play(1.5);
            int lapses = 0;
            Bounds ground;
            // The 1.5 s before this give the slide time to build up. From then on, each frame
            // without a drift, or with an angle beyond 50, counts as a lapse, and the bounds
            // gather the path to show that the circle stays tight.
            Watch(10,
                  [&] { lapses += !Drifting() || std::abs(car->SlideAngle()) > 50, ground.Add(Position()); });
            EXPECT_EQ(lapses, 0);
            EXPECT_LT(ground.Size().x, 45);
        }
        Hold({"GasPedal"});
        Play(1.5);
        EXPECT_NEAR(car->SlideAngle(), 0, 3);
    }
}

TEST_F(DrivingTest, InNormalModeOnlyTheHandbrakeSlidesAndEffectsObeyTheirSwitches) {
    const auto smoke = car->object->GetInChildren<ParticleEmitter>();
    const auto effects = car->object->Get<TyreEffects>();
    Reach(30);
    Hold({"GasPedal", "SteerRight"});
    EXPECT_FALSE(PlayUntil([&] { return Drifting(); }, 4));

    // The round with effects off comes first, so smoke left by the other round can't upset its
    // count of zero.
    for (const bool off : {true, false}) {
        VehicleSettings::Get().skidMarksOff = VehicleSettings::Get().particlesOff = off;
        Reach(60);
        const std::size_t before = effects->MarkCount();
        Hold({"HandbrakeButton", "SteerRight"});
        Play(1);
        EXPECT_TRUE(Drifting());
        // Compared with the switch itself, so one line asks for no new marks when off and for some
        // when on.
        EXPECT_EQ(effects->MarkCount() == before, off);
        EXPECT_EQ(smoke->Count() == 0, off);
    }
}

TEST_F(DrivingTest, AThinWallStopsItDentsItAndWearsTheNearPartOnly) {
    Spawn(CarStyle::Sports);
    const auto front = car->object->AddChild("Front", {0, 0.4f, 2})->Add<Bumper>();
    const auto rear = car->object->AddChild("Rear", {0, 0.4f, -2})->Add<Bumper>();
    car->damage->looseParts = {front, rear};
    Reach(185);
    EXPECT_FALSE(car->damage->Dented());
    const float wall = Position().z + 30;
    Block({0, 1.5f, wall}, {60, 3, 0.15f});
    // Looking at every frame catches a car that slips through the thin wall even for a moment. The
    // ASSERT ends just that one look, so Watch goes on.
    Watch(3, [&] { ASSERT_LT(Position().z, wall); });
    EXPECT_LT(Tilt(), 10);

    const MeshPtr shared = CarModel::Of(CarStyle::Sports).Body().mesh;
    // The dent shows in this car's mesh while the style's shared one keeps its length, so other
    // cars of the style stay whole. Repair then puts the shared mesh back.
    EXPECT_LT(built.body->model.mesh->LocalBounds().max.z, shared->LocalBounds().max.z - 0.02f);
    // The hit costs at least 30 of the strength but doesn't use it up.
    EXPECT_THAT(front->strength, testing::AllOf(testing::Gt(0), testing::Le(70)));
    EXPECT_GT(front->checks, 0);
    EXPECT_EQ(rear->checks, 0);
    car->Repair();
    EXPECT_EQ(built.body->model.mesh, shared);
    EXPECT_EQ(front->strength, 100);
}

TEST_F(DrivingTest, AfterAWallItBacksAway) {
    Reach(60);
    const float wall = Position().z + 20;
    Block({0, 1.5f, wall}, {60, 3, 0.4f});
    Watch(3, [&] { ASSERT_LT(Position().z, wall); });
    Hold({});
    Play(1);
    const float against = Position().z;
    Hold({"BrakePedal"});
    Play(3);
    EXPECT_LT(Position().z, against - 4) << car->Speed();
}

TEST_F(DrivingTest, AKerbNeitherStopsNorHarmsIt) {
    // Its top is 0.15 above the ground, and the turn of 20 degrees makes the front wheels meet it
    // one after the other, which tips the car more.
    Block({0, 0, 60}, {40, 0.3f, 6}, Euler(0, 20, 0));
    Reach(70);
    // Stops early on a tilt beyond 12, which the next line then reports.
    ASSERT_TRUE(PlayUntil([&] { return Position().z > 80 || Tilt() > 12; }));
    EXPECT_LT(Tilt(), 12);
    EXPECT_GT(car->Speed(), 65);
    EXPECT_FALSE(car->damage->Dented());
}

TEST_F(DrivingTest, TuningAndMissingWheelsShowOnASleepingCar) {
    Play(2);
    car->SetCamber(Axle::Rear, -10);
    for (const Axle axle : {Axle::Front, Axle::Rear})
        car->SetSuspensionDistance(axle, VehicleWheel::kStockSuspension + 0.1f);
    Play(3);
    EXPECT_NEAR(Position().y, 0.1f, 0.01f);
    for (const int corner : {Vehicle::kRearLeft, Vehicle::kRearRight}) {
        const VehicleWheel& wheel = *car->wheels[corner];
        EXPECT_NEAR(wheel.hub->Position().y, wheel.radius, 0.01f);
        // 0.174 is the sine of the 10 degrees of camber. Its sign follows the side, as the wheels
        // lean in mirror image.
        EXPECT_NEAR(wheel.hub->Right().y, 0.174f * Sign(wheel.hub->Position().x), 0.01f);
    }

    for (const int corner : {Vehicle::kFrontLeft, Vehicle::kFrontRight})
        car->wheels[corner]->object->SetActive(false);
    Play(3);
    // Without its front wheels the car rests on its nose, so its forward axis points downwards.
    EXPECT_LT(car->object->Forward().y, -0.05f);
}

TEST_F(DrivingTest, TheEngineNoteRisesAndDiesAway) {
    const auto playing = [&] {
        return std::ranges::count_if(car->object->GetAll<AudioSource>(),
                                     [](auto each) { return each->loop && each->Playing(); });
    };
    const auto note = car->object->Get<AudioSource>();
    EXPECT_NEAR(note->pitch, 1, 0.01f);
    Reach(25);
    EXPECT_GT(note->pitch, 3);
    EXPECT_GT(playing(), 0);
    car->controlled = car->engineRunning = false;
    Play(3);
    EXPECT_EQ(playing(), 0);
}

TEST_F(DrivingTest, TheChaseCameraOrbitsReturnsAndStaysThisSideOfWalls) {
    const auto camera = AddChaseCamera(*Object::Create("Chase"));
    camera->SetTarget(car);
    Frames();
    EXPECT_THAT(camera->object->Position(), IsNear(Vec3(0, camera->height, -camera->distance), 0.05f));

    Block({-3.5f, 3, 0}, {1, 6, 20});
    // Scaled by the camera's own orbit speed and held for a single frame, this asks for a quarter
    // turn whatever that speed is.
    Controls::SetOnScreen("WW", 90 * 1000 / camera->orbitSpeed.x);
    Frames();
    Controls::SetOnScreen("WW", 0);
    Play(3);
    // The wall's near face is at x = -3, so the camera halts 0.3 short of it instead of going out
    // to its full distance.
    EXPECT_THAT(Flat(camera->object->Position()), IsNear(Vec3(-2.7f, 0, 0), 0.1f));

    Reach(70);
    // Driving off brings the camera round behind the car again, in line with it.
    EXPECT_NEAR(camera->object->Position().x, Position().x, 0.2f);
}

} // namespace
