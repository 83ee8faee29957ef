/*
 * Queues raw device changes, runs frames and reads them back as keys and as named controls.
 * Changes take effect when a frame runs, so a check comes after Frames. The bindings are made
 * before launch.
 */
#include "engine/input/input.h"

#include "engine/input/controls.h"
#include "support/engine_test.h"

namespace {

class InputTest : public EngineTest {
protected:
    void BeforeLaunch() override {
        // The minus makes A pull the axis towards -1.
        Controls::Bind(Json::Parse(R"({"Jump": ["Space", "PadSouth"], "Steer": ["D", "-A", "LeftX"]})"));
    }
};

TEST_F(InputTest, ATapBetweenTwoFramesIsNotLost) {
    Input::Queue(KeyChange{Key::Space, true});
    Input::Queue(KeyChange{Key::Space, false});
    Frames();
    EXPECT_TRUE(Input::Pressed(Key::Space) && !Input::Held(Key::Space));
    EXPECT_TRUE(Controls::Pressed("Jump"));
    Frames();
    // The release is reported one frame after the press, although both changes were queued
    // together.
    EXPECT_TRUE(Controls::Released("Jump") && !Controls::Pressed("Jump"));
}

TEST_F(InputTest, KeysGamepadAndScreenFeedOneAxis) {
    std::vector<InputDevice> devices;
    Input::DeviceChanged() += [&](InputDevice device) { devices.push_back(device); };
    Input::Queue(KeyChange{Key::A, true});
    Input::Queue(PadMotion{PadAxis::LeftX, 0.1f});
    Frames();
    // A stick at 0.1 neither shifts the axis nor counts as a change of device.
    EXPECT_EQ(Controls::Axis("Steer"), -1);
    Input::Queue(PadMotion{PadAxis::LeftX, 1});
    Controls::SetOnScreen("Steer", 0.25f);
    Frames();
    // A is still held: -1 from the key, 1 from the stick and 0.25 from the screen add up to 0.25.
    EXPECT_EQ(Controls::Axis("Steer"), 0.25f);
    EXPECT_EQ(devices, (std::vector{InputDevice::Keyboard, InputDevice::Gamepad}));
    EXPECT_FALSE(Controls::Held("Unknown"));
    EXPECT_THROW(Controls::Bind(Json::Parse(R"({"Jump": ["Spcae"]})")), JsonError);
}

TEST_F(InputTest, BlockingAndLosingFocusLeaveNoKeyDown) {
    Input::Queue(KeyChange{Key::D, true});
    Input::SetKeysBlocked(true);
    Frames();
    EXPECT_EQ(Controls::Axis("Steer"), 0);
    Input::SetKeysBlocked(false);
    Frames();
    // No new key change was queued, so blocking hid the held key and did not forget it.
    EXPECT_EQ(Controls::Axis("Steer"), 1);
    Input::ReleaseAll();
    Frames();
    EXPECT_EQ(Controls::Axis("Steer"), 0);
}

} // namespace
