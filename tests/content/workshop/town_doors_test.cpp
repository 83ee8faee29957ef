/*
 * Plays the loaded day with the player stood at measured distances from the shop doors and the
 * wardrobe, and compares a door part's local pose with the shut pose read at the start. The shop
 * doors react to nearness alone, while the wardrobe also needs a key press or a tap. Play lets the
 * movement finish before the pose is read, so the shut pose must be taken before anyone comes
 * near.
 */
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "support/day_test.h"

namespace {

using TownDoorsTest = DayTest;

TEST_F(TownDoorsTest, ShopDoorsOpenForWhoeverComesAndCloseBehindThem) {
    EnterDay();
    for (const std::string_view name : {"PartsShopDoors", "DealershipDoors"}) {
        const Ref<Object> doors = Named(name), leaf = doors->Require("RightLeaf");
        const float shut = leaf->LocalPosition().x;
        StandAt(doors, doors->Forward() * -2.f);
        Play(1);
        // A leaf whose inner edge is on the centre line has its middle half a width out, so
        // sliding by a whole width triples x: 0.5 would become 1.5.
        EXPECT_NEAR(leaf->LocalPosition().x, 3 * shut, 0.01f) << name << " slides by its own width";
        StandAt(doors, doors->Forward() * -12.f);
        Play(1);
        EXPECT_NEAR(leaf->LocalPosition().x, shut, 0.01f) << name;
    }
}

TEST_F(TownDoorsTest, TheWardrobeOpensOnceByItsKeyWhileThePromptShows) {
    // Set before the day is entered, so that the prompt is found with its Letter; the touch test
    // leaves the platform alone and finds Tap instead.
    Device::Profile().platform = Platform::Desktop;
    EnterDay();
    const Ref<Object> wardrobe = Named("Wardrobe"), prompt = wardrobe->Require("Prompt");
    const Ref<Object> door = wardrobe->Require("LeftDoor");
    const Quat shut = door->LocalRotation();
    EXPECT_EQ(prompt->Require("Letter")->Get<Label>()->Text(), "E");
    EXPECT_FALSE(prompt->ActiveSelf());
    QueueKey(Key::E);
    Play(1);
    EXPECT_LT(Angle(shut, door->LocalRotation()), 1) << "too far away";

    StandAt(wardrobe, wardrobe->Forward() * -1.f);
    EXPECT_TRUE(prompt->ActiveSelf());
    QueueKey(Key::E);
    Play(1);
    EXPECT_NEAR(Angle(shut, door->LocalRotation()), 100, 1);
    EXPECT_FALSE(prompt->ActiveSelf());
    // Walking off and coming back would show the prompt again if it depended on distance alone.
    StandAt(wardrobe, wardrobe->Forward() * -4.f);
    StandAt(wardrobe, wardrobe->Forward() * -1.f);
    EXPECT_FALSE(prompt->ActiveSelf()) << "it stays open";
}

// A phone has no E key: the prompt shows the action button's icon, and that button opens it.
TEST_F(TownDoorsTest, OnATouchScreenTheWardrobeOpensByATapOnTheActionButton) {
    EnterDay();
    const Ref<Object> wardrobe = Named("Wardrobe"), prompt = wardrobe->Require("Prompt");
    const Ref<Object> door = wardrobe->Require("LeftDoor");
    const Quat shut = door->LocalRotation();
    EXPECT_TRUE(prompt->Find("Tap"));
    EXPECT_FALSE(prompt->Find("Letter")) << "a phone has no E key";
    EXPECT_FALSE(WidgetNamed("ActionButton").tappable) << "too far away";

    StandAt(wardrobe, wardrobe->Forward() * -1.f);
    EXPECT_TRUE(prompt->ActiveSelf());
    Tap("ActionButton");
    Play(1);
    EXPECT_NEAR(Angle(shut, door->LocalRotation()), 100, 1);
    EXPECT_FALSE(prompt->ActiveSelf());
    EXPECT_FALSE(WidgetNamed("ActionButton").tappable) << "nothing is left to open";
    StandAt(wardrobe, wardrobe->Forward() * -4.f);
    StandAt(wardrobe, wardrobe->Forward() * -1.f);
    EXPECT_FALSE(WidgetNamed("ActionButton").tappable) << "it stays open";
}

} // namespace
