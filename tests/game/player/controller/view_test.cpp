#include "engine/animation/animator.h"
#include "game/player/controller/camera/camera_root_animations.h"
#include "game/player/controller/camera/player_camera_bob.h"
#include "game/player/controller/camera/smooth_look.h"
#include "kits/touch/joystick.h"
#include "kits/touch/look_pad.h"
#include "support/walking_test.h"

namespace {

class View : public WalkingTest {
protected:
    static void Swipe(int finger, Vec2 from, Vec2 by) {
        Input::Queue(Touch{finger, Touch::Stage::Began, from});
        Input::Queue(Touch{finger, Touch::Stage::Moved, from + by});
    }

    Trekline::SmoothLook& Look() const { return *player->smoothLook; }
    float Yaw() const { return ToEuler(player->object->Rotation()).y; }
};

TEST_F(View, ASwipeRunsOutSoftlyAndThePitchIsLimited) {
    Swipe(0, {700, 400}, kRight * (10 / World::Find<LookPad>()->AxisPerPixel()));
    for (const float yaw : {2.f, 2.4f, 2.48f}) {
        Frames();
        EXPECT_NEAR(Look().rotationX, yaw, 1e-3f);
    }
    Swipe(0, {700, 50}, {0, 600});
    Play(0.5);
    EXPECT_EQ(Look().rotationY, 89);
    EXPECT_NEAR(Yaw(), 2.5f, 0.1f);

    player->Rotate(Euler(30, 270, 0));
    Play(0.5);
    EXPECT_THAT(Eyes().Forward(), IsNear(-kRight, 0.01f));
    Look().sensitivityMouse = 9;
    Look().RestoreDefaults();
    EXPECT_EQ(Look().sensitivityAmt, 0.2f);
}

TEST_F(View, OneThumbWalksWhileAnotherLooks) {
    const Widget stick = WidgetNamed("Joystick");
    int drags = 0;
    stick.object->Get<Joystick>()->dragStarted += [&] { ++drags; };
    Swipe(1, stick.rect.Center() + Vec2(30, -20), {0, 44});
    Swipe(2, {600, 400}, {432, 0});
    Play(1);
    EXPECT_EQ(drags, 1);
    EXPECT_THAT(body->velocity, IsNear(kRight * 2.f, 0.07f));

    Swipe(3, stick.rect.Center(), {0, -80}); // A second finger on the stick does not take it over.
    Play(0.2);
    EXPECT_GT(body->inputY, 0);
    stick.object->SetActive(false);
    Play(0.2);
    EXPECT_NEAR(Speed(), 0, 1e-3f);
}

TEST_F(View, AGamepadStickTurnsSteadilyAndStopsWithoutAJolt) {
    Input::Queue(PadMotion{PadAxis::RightX, 1});
    Play(0.5);
    Input::Queue(PadMotion{PadAxis::RightX, 0});
    Play(0.5);
    EXPECT_NEAR(Yaw(), 80, 3);
}

TEST_F(View, BobsWhileWalkingAndSettlesAfterwards) {
    const auto plain = player->object->AddChild("PlainBob")->Add<Trekline::PlayerCameraBob>();
    plain->playerController = body;
    Down(Key::W);
    Play(1);
    Bounds eyes, other;
    for (int frame = 0; frame < 60; ++frame, Frames()) {
        eyes.Add(Eyes().Position());
        other.Add(plain->object->LocalPosition());
        ASSERT_LT(Angle(Eyes().LocalRotation(), Quat()), 0.6f);
    }
    EXPECT_NEAR(eyes.Size().y, 0.032f, 0.005f);
    EXPECT_NEAR(other.Size().x, 0.032f, 0.003f);

    Up(Key::W);
    Play(2);
    EXPECT_FALSE(player->cameraRootAnimations->animator->Enabled());
    EXPECT_THAT(player->cameraRootAnimations->camPosAnim, IsNear(Vec3(0), 1e-3f));
}

} // namespace
