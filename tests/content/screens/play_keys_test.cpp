/*
 * Plays the real game by keys, taps and walking, and compares snapshots of the state that the keys
 * can change. A screen that covers play must leave the snapshot as it was, while a panel beside
 * play must let it change. Each test then presses keys with nothing open, which proves that they
 * work at all and that the earlier silence was the screen's doing.
 */
#include "game/core/doors/garage_doors.h"
#include "kits/vehicle/vehicle_settings.h"
#include "support/project_car_test.h"

namespace {

// The game's own keys, each with what it does wherever the player stands.
class PlayKeysTest : public ProjectCarTest {
protected:
    // A snapshot of what the keys act on. The defaulted comparison takes in every field, so a
    // field added here is compared without further code, but it has to be added to PrintTo by
    // hand.
    struct Effects {
        bool doorsOpen, driftMode, carrying;
        long fitted;
        bool operator==(const Effects&) const = default;
        // GoogleTest finds this through argument-dependent lookup and uses it to print both
        // snapshots when a comparison fails.
        friend void PrintTo(const Effects& effects, std::ostream* out) {
            *out << "doors open " << effects.doorsOpen << ", drift mode " << effects.driftMode
                 << ", carrying " << effects.carrying << ", fitted " << effects.fitted;
        }
    };

    static Effects Now() {
        long fitted = 0;
        // Each installed part adds one, so fitting a part raises the sum and taking one off lowers
        // it.
        for (const auto& row : Car().carConstructor->constructorData)
            fitted += row.detailCar->carElement->installed;
        return {World::Find<GarageDoors>()->IsOpen(), VehicleSettings::Get().preset == HandlingPreset::Drift,
                Links().playerRoot->busyHand, fitted};
    }

    void PressEveryKey() {
        // All the keys go into the queue before any time passes, and the wait afterwards lets slow
        // effects show up in the next snapshot.
        for (const Key key : {Key::F, Key::O, Key::G, Key::B, Key::Z, Key::E}) QueueKey(key);
        Play(1.2);
    }

    void Escape() {
        QueueKey(Key::Escape);
        Play(0.6);
    }

    bool SettingsShown() { return bool(WidgetNamed("SettingsPanel").object); }
};

// Under each screen that a player opens, none of the game's keys does a thing, and Escape closes that screen
// and opens nothing; with nothing open, each does its work again. A panel beside play, which the player may
// walk away from, takes Escape only.
TEST_F(PlayKeysTest, NoKeyReachesPlayUnderAScreenAndEscapeClosesTheScreenOnTop) {
    struct Screen {
        std::string_view name;
        std::function<void()> open;
        std::string_view shown; // a widget of it
        // True for a panel that leaves play running: the keys must then have an effect, and the
        // player opens it with empty hands.
        bool beside = false;
    };
    const std::vector<Screen> screens{
        {"tasks", [this] { Tap("TasksButton"); }, "QuestPanel"},
        {"shop", [this] { Tap("ShopButton"); }, "ShopPanel"},
        {"settings", [this] { Tap("SettingsButton"); }, "SettingsPanel"},
        {"controls",
         [this] {
             Tap("SettingsButton");
             Tap("ControlsButton");
         },
         "SettingsControlPanel"},
        {"pause", [this] { Tap("PauseButton"); }, "ResumeButton"},
        {"dealership", [this] { StandAt(Named("DealershipZone")); }, "DealershipPanel"},
        {"parts shop", [this] { StandAt(Named("PartsShopZone")); }, "PartsShopPanel"},
        {"garage", [this] { StandAt(Named("GarageZone")); }, "GaragePanel"},
        {"inventory",
         [this] {
             StandAt(Named("InventoryZone"));
             Tap("InventoryButton");
         },
         "InventoryPanel"},
        {"line upgrades", [this] { StandAt(Named("Line0", "UpgradeZone")); }, "ConveyorUpgradePanel", true},
    };
    EnterDay();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        // Going back to the yard leaves the zone of the previous screen, so each round starts from
        // the same place.
        StandAt(Named("YardCentre"));
        // Drops whatever the last round left in the player's hand, as the step below expects free
        // hands.
        if (Links().playerRoot->busyHand) QueueKey(Key::G);
        Play(0.5);
        if (!screen.beside) Take("FrontLeftWheel"); // The line's zone opens for free hands only.
        // With a wheel in hand there is something to drop, so an unchanged snapshot says more than
        // it would with empty hands.
        ASSERT_EQ(Links().playerRoot->busyHand, !screen.beside);

        screen.open();
        ASSERT_TRUE(PlayUntil([&] { return bool(WidgetNamed(screen.shown).object); }, 3));
        Play(1);
        const Effects before = Now();
        PressEveryKey();
        if (screen.beside) EXPECT_NE(Now(), before) << "play goes on beside the panel";
        else EXPECT_EQ(Now(), before) << "a key has reached play";

        Escape();
        EXPECT_TRUE(PlayUntil([&] { return !WidgetNamed(screen.shown).object; }, 2)) << "still open";
        // Holds for the controls as well, which are reached through the settings: a single Escape
        // must leave neither panel open.
        EXPECT_FALSE(SettingsShown()) << "Escape went on to the settings";
        Play(1.5);
        // The next round may begin with a tap on one of these buttons, so play has to be back in
        // front first.
        EXPECT_TRUE(PlayUntil([] { return WidgetNamed("SettingsButton").tappable; }, 3));
    }

    StandAt(Named("YardCentre"));
    Take("FrontLeftWheel");
    const Effects before = Now();
    QueueKey(Key::F);
    QueueKey(Key::O);
    QueueKey(Key::G);
    Play(1.2);
    const Effects after = Now();
    EXPECT_NE(after.doorsOpen, before.doorsOpen);
    EXPECT_NE(after.driftMode, before.driftMode);
    EXPECT_FALSE(after.carrying);
    // The hands are empty by now, so the count of fitted parts has to rise without a carried one.
    QueueKey(Key::Z);
    Play(1);
    EXPECT_GT(Now().fitted, before.fitted);
    Escape();
    EXPECT_TRUE(SettingsShown()) << "with nothing open, Escape opens the settings";
}

// E opens the wardrobe that the player stands at, but not while the tasks cover the screen.
TEST_F(PlayKeysTest, TheWardrobeKeepsShutUnderThePanelsAndOpensOnceTheyAreClosed) {
    Device::Profile().platform = Platform::Desktop;
    EnterDay();
    const Ref<Object> wardrobe = Named("Wardrobe"), door = wardrobe->Require("LeftDoor");
    const Quat shut = door->LocalRotation();
    StandAt(wardrobe, wardrobe->Forward() * -1.f);
    for (const std::string_view opener : {"TasksButton", "ShopButton", "SettingsButton", "PauseButton"}) {
        Tap(opener);
        Play(0.5);
        QueueKey(Key::E);
        Play(1);
        // The door may stray by less than a degree from its shut pose, which leaves room for
        // rounding but not for a swing that has begun.
        EXPECT_LT(Angle(shut, door->LocalRotation()), 1) << opener;
        Escape();
        Play(0.5);
        EXPECT_FALSE(SettingsShown()) << opener;
    }
    QueueKey(Key::E);
    Play(1);
    // The player has not moved since the loop, so this swing shows that the wardrobe was in reach
    // all along and that the open panels held the key back.
    EXPECT_NEAR(Angle(shut, door->LocalRotation()), 100, 1);
}

} // namespace
