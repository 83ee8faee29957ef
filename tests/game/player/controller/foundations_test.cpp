#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "game/player/controller/game_utils.h"
#include "game/player/controller/input_manager.h"
#include "support/walking_test.h"

namespace {

using namespace Trekline;
using ControllerBase = EngineTest;

TEST_F(ControllerBase, AMissingBootstrapTemplateIsReported) {
    GameInit::Init();
    EXPECT_EQ(TakeLogged("Cant find Game prefab in Resources folders!"), 1);
}

TEST_F(ControllerBase, TheAssetHoldsEveryActionAndTheMapReadsThem) {
    EXPECT_EQ(Assets::Load("input/player_actions.json")["actions"].Fields().size(), 32u);
    StartPlayerController();
    Frames();
    InputManager& map = *InputManager::instance();
    map.invertVerticalLook = true;
    QueueKey(Key::Digit5);
    QueueKey(Key::Digit3);
    Input::Queue(PadMotion{PadAxis::RightY, 1});
    Frames();
    EXPECT_EQ(map.GetSelectItemInput(), 3);
    EXPECT_TRUE(InputManager::isGamepad() && map.LookIsGamepad());
    EXPECT_EQ(map.GetLookInput(true), Vec2(0, -1));
    EXPECT_EQ(map.GetInvestigateRotationInput(false), Vec2(0, 1));

    map.SetActiveAllControls(false);
    EXPECT_EQ(map.GetSelectItemInput(), -1);
    EXPECT_EQ(map.GetLookInput(true), Vec2(0));
}

TEST_F(ControllerBase, AMissingActionIsNeverPressedAndABadBindingIsRefused) {
    Assets::Override("input/player_actions.json", R"({"actions": {"Jump": ["Space"]}})");
    StartPlayerController();
    Input::Queue(KeyChange{Key::C, true});
    Frames(2);
    InputManager& map = *InputManager::instance();
    EXPECT_TRUE(map.jumpInputAction);
    EXPECT_FALSE(map.crouchInputAction || map.crouchInputAction.Held());

    Assets::Override("input/player_actions.json", R"({"actions": {"Jump": ["Spade"]}})");
    EXPECT_THROW(map.OnStart(), FatalError);
}

TEST_F(ControllerBase, TimedCallsAndFades) {
    const auto source = Object::Create("Speaker")->Add<AudioSource>();
    std::string story;
    const auto tell = [&](char what) { return Action([&story, what] { story += what; }); };
    GameUtils::WaitAndCall({}, 0, tell('x'));
    GameUtils::SmoothVolume(source, source, 0, 0.5f, tell('e'));
    GameUtils::WaitWhileAndCall(source, [&] { return source->volume > 0; }, tell('d'));
    GameUtils::WaitUntilAndCall(source, [&] { return source->volume < 0.5f; }, tell('c'));
    GameUtils::WaitForEndOfFrameAndCall(source, tell('b'));
    GameUtils::WaitAndCall(source, 0, tell('a'));
    Play(0.7);
    EXPECT_EQ(story, "abcde");
}

TEST_F(ControllerBase, ShufflingIsFair) {
    std::map<std::vector<int>, int> orders;
    for (int i = 0; i < 1200; ++i) ++orders[GameUtils::ShuffleCopy(std::vector{1, 2, 3})];
    EXPECT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 200, 45);
}

TEST_F(ControllerBase, LayersRangesAndPivots) {
    EXPECT_EQ(GameUtils::ToLayer(0), 31);
    EXPECT_EQ(GameUtils::ToLayer(1027), 10);
    EXPECT_TRUE(GameUtils::HasLayer(256u, 40));
    EXPECT_EQ(GameUtils::Remap(5, 2, 2, 0, 10), 0);
    // Where the two ends meet, a value past them is all the way, and the ends themselves none of it.
    for (const auto& [min, max, value, share] : {std::tuple(0.f, 10.f, 5.f, 0.5f),
                                                 {10, 0, 2, 0.8f},
                                                 {0, 10, 12, 1},
                                                 {2, 2, 3, 1},
                                                 {2, 2, 1, 0},
                                                 {2, 2, 2, 0}})
        EXPECT_EQ(GameUtils::Clamp01MinMax(min, max, value), share) << min << ' ' << max << ' ' << value;
    EXPECT_EQ(GameUtils::ClampAngle(365, -360, 360), 5);
    EXPECT_EQ(GameUtils::GetClosestPointOnRay({-3, 1, 0}, {}, {2, 0, 0}), Vec3(-3, 0, 0));

    Object& thing = *Object::Create("Thing");
    thing.SetPosition({1, 0, 2});
    GameUtils::RotateAroundPivot(thing, kRight, kUp, 90);
    GameUtils::ScaleAround(thing, kRight, Vec3(2));
    EXPECT_THAT(thing.Position(), IsNear(Vec3(5, 0, 0), 1e-5f));
    EXPECT_THAT(thing.Forward(), IsNear(kRight, 1e-5f));
}

} // namespace
