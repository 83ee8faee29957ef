/*
 * Tests that a composer turns its camera until the tracked point is in the middle of the view, and
 * leaves the turn alone when nothing is tracked. The result is measured by where the point is
 * seen, not by comparing rotations.
 */
#include "kits/cameras/camera_composer.h"

#include "support/engine_test.h"

namespace {

class CameraComposerTest : public EngineTest {};

// Seen from the camera, to the right and up from the middle of its view.
Vec2 Seen(const Object& eye, Vec3 point) {
    const Vec3 local = eye.DirectionToLocal(point - eye.Position());
    // Dividing by the depth makes distance irrelevant: a point 1 to the right and 10 ahead gives
    // 0.1, and the middle gives 0.
    return Vec2(local.x, local.y) / local.z;
}

TEST_F(CameraComposerTest, FromEverySideItLooksAtTheOffsetAlongTheTrackedObjectsAxes) {
    const Ref<Object> car = Object::Create("Car");
    car->SetPose({{3, 0, 10}, AngleAxis(90, kUp)});
    // The car is turned a quarter, so its right is world -z and the point is (3, 1, 8). An offset
    // along the world's axes would give (5, 1, 10) and fail.
    const Vec3 beside = Vec3(3, 1, 10) + car->Right() * 2.f;
    for (const Vec3 eye : {Vec3(3, 2, 0), Vec3(3, 2, 20), Vec3(-7, 0.5f, 10)}) {
        const Ref<CameraComposer> composer = Object::Create("View")->Add<CameraComposer>();
        composer->object->SetPosition(eye);
        composer->tracked = car;
        Frames();
        EXPECT_THAT(Seen(*composer->object, car->Position()), IsNear(Vec2(0), 1e-4f)) << "centred at first";

        composer->trackedObjectOffset = {2, 1, 0};
        Frames();
        EXPECT_THAT(Seen(*composer->object, beside), IsNear(Vec2(0), 1e-4f));
    }
}

TEST_F(CameraComposerTest, WithNothingTrackedTheCameraKeepsItsTurn) {
    const Ref<CameraComposer> composer = Object::Create("View")->Add<CameraComposer>();
    const Quat turn = AngleAxis(30, kUp);
    composer->object->SetRotation(turn);
    composer->trackedObjectOffset = {2, 0, 0};
    Frames();
    // A quaternion and its negative are the same turn, so the sign of the product is dropped.
    EXPECT_GT(std::abs(glm::dot(composer->object->Rotation(), turn)), 1 - 1e-6f);
}

} // namespace
