/*
 * Checks the player's visible figure against the player it stands for: which cameras draw it, how
 * its animation follows the walking speed, and where it sits and stands around a car ride. The
 * helpers look the figure up by name at each call and keep no state. Both tests enter the day
 * scene first, as the links and the figure are read from there.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/root_car.h"
#include "kits/vehicle/chase_camera.h"
#include "support/day_test.h"
#include "support/touches.h"

namespace {

class ThirdCharacterTest : public DayTest {
protected:
    static Object& Body() { return *Named("Player", "PlayerFigure"); }
    static Animator& Figure() { return *Body().Get<Animator>(); }
    static bool Sees(const Object& eye, const Object& seen) {
        // The shift is done before the mask: for layer 3 a camera with layers 0b1000 gives 1, and
        // one with 0b0111 gives 0.
        return eye.Get<Camera>()->layers >> seen.Layer() & 1;
    }

    // Sends only the change of the key, so W stays down after Walk(true) until Walk(false) lets it
    // go.
    void Walk(bool held) {
        Input::Queue(KeyChange{Key::W, held});
        Play(1);
    }
};

// On foot: as fast as the player, and out of sight of the eyes that it would fill.
TEST_F(ThirdCharacterTest, TheBodyWalksAsFastAsThePlayerWhereTheFirstPersonViewCannotSeeIt) {
    EnterDay();
    const Object& eyes = *Links().playerRoot->player->playerCamera->object;
    for (const auto& limb : Body().GetAllInChildren<MeshRenderer>()) EXPECT_FALSE(Sees(eyes, *limb->object));
    EXPECT_FALSE(Sees(*Links().simpleCamera, Body()));
    EXPECT_TRUE(Sees(*Links().carCamera->object, Body()));

    Walk(true);
    const float speed = glm::length(Links().playerRoot->rb->Velocity());
    // Without this a player standing still would pass the next check with zero against zero.
    EXPECT_GT(speed, 1);
    EXPECT_NEAR(Figure().GetFloat("Blend"), speed, 0.05f);
    EXPECT_EQ(Figure().Current(), "Walk");
    Walk(false);
    EXPECT_LT(Figure().GetFloat("Blend"), 0.1f);
}

// At the wheel the chase camera shows it through the windows: it sits on the driver's seat, not standing
// through the floor, and stands on its feet again outside.
TEST_F(ThirdCharacterTest, TheBodySitsOnTheDriversSeatAndStandsAgainOutside) {
    EnterDay();
    RootCar& car = *Links().gameController->firstCar;
    QueueKey(Key::Z);
    Play(1);
    StandAt(car.object, {-1.6f, 0, 0});
    car.carConstructor->driverDoor->DoorStatus();
    // Asks three times, half a second apart, and the player must still end up inside: a repeated
    // request may not undo the first.
    for (int impatience = 0; impatience < 3; ++impatience, Play(0.5)) car.carEnterExit->StatusCarEnter();
    ASSERT_TRUE(Links().playerRoot->inCar);
    Play(0.5);
    EXPECT_EQ(Figure().Current(), "Sit");
    // The enter position lies one unit above the place where the hips belong.
    const Vec3 seat = car.carEnterExit->enterPos[0]->Position() - kUp;
    EXPECT_LT(glm::distance(Body().Require("Hips")->Position(), seat), 0.1f);

    Tap("EnterExitButton");
    Play(1.5);
    ASSERT_FALSE(Links().playerRoot->inCar);
    EXPECT_NE(Figure().Current(), "Sit");
    const float feet = Links().playerRoot->player->controller->GetPlayerBottomPosition().y;
    EXPECT_NEAR(Body().Position().y, feet, 0.05f);
}

} // namespace
