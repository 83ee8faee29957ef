/*
 * Runs a small game of two scenes to check loading, unloading, physics steps and the notices of
 * focus and pause. Launching opens the Yard, meets one start-up step that fails on purpose and
 * still creates an object that outlives its scene. Loads and unloads take effect in a following
 * frame, so the tests run frames before they look at the result.
 */
#include "support/engine_test.h"

namespace {

struct Resident : Component {
    Ref<Resident> neighbour;
    bool* sawNeighbourAtTheEnd = nullptr;
    int physicsSteps = 0;
    std::string heard; // of the application: F and f for focus gained and lost, P and p for pause and resume

    void OnPhysicsStep() override { ++physicsSteps; }
    void OnApplicationFocus(bool focused) override { heard += focused ? "F" : "f"; }
    void OnApplicationPause(bool paused) override { heard += paused ? "P" : "p"; }
    // Notes whether the neighbour could still be reached at this moment. The pointer is null
    // unless a test asks, and must then point to something that outlives the component.
    void OnDestroy() override {
        if (sawNeighbourAtTheEnd) *sawNeighbourAtTheEnd = bool(neighbour);
    }
};

class WorldTest : public EngineTest {
protected:
    GameDefinition Game() override {
        const auto scene = [](std::string name) {
            return SceneDefinition{name, [name] { Object::Create(name + "Root")->Add<Resident>(); }};
        };
        return {{scene("Yard"), scene("Hall")},
                {{"failing", [] { throw std::runtime_error("no key"); }}},
                {{"keeper", [] { Object::Create("Keeper")->KeepAcrossScenes(); }}}};
    }

    void SetUp() override {
        Launch();
        // The failure is logged once and does not stop the launch: the keeper, listed after it, is
        // still found by the tests.
        ASSERT_EQ(TakeLogged("no key"), 1);
    }
};

TEST_F(WorldTest, ASingleLoadReplacesAllButPersistentObjects) {
    bool sawNeighbour = false;
    const Ref<Resident> late = Object::Create("Late")->Add<Resident>();
    late->neighbour = World::Find<Resident>();
    late->sawNeighbourAtTheEnd = &sawNeighbour;
    std::string announced;
    World::ActiveSceneChanged() += [&](Ref<Scene>, Ref<Scene> next) { announced += next->Name(); };

    World::Load(1);
    Frames();
    EXPECT_EQ(announced, "Hall");
    // Both residents go with the same load, yet the reference between them still holds during
    // OnDestroy.
    EXPECT_TRUE(sawNeighbour);
    EXPECT_FALSE(World::FindNamed("YardRoot"));
    EXPECT_TRUE(World::FindNamed("HallRoot") && World::FindNamed("Keeper"));
}

TEST_F(WorldTest, AHeldLoadWaitsAtNineTenths) {
    // The name is matched without regard to case: "hall" finds "Hall".
    const AsyncOperationPtr load = World::LoadAsync("hall");
    load->allowActivation = false;
    Frames(10);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_EQ(World::ActiveScene()->Name(), "Yard");
    load->allowActivation = true;
    Frames();
    EXPECT_TRUE(load->Done());
    EXPECT_EQ(World::ActiveScene()->Name(), "Hall");

    EXPECT_FALSE(World::LoadAsync("Cellar"));
    EXPECT_EQ(TakeLogged("Cellar"), 1);
}

TEST_F(WorldTest, AdditiveScenesComeAndGoButTheLastStays) {
    World::Load("Hall", LoadMode::Additive);
    Frames();
    EXPECT_EQ(World::ActiveScene()->Name(), "Yard");
    EXPECT_EQ(World::FindNamed("HallRoot")->GetScene()->Name(), "Hall");
    World::Unload(World::ActiveScene());
    Frames();
    EXPECT_EQ(World::ActiveScene()->Name(), "Hall");
    // Only the Hall is left, and the last scene cannot be unloaded.
    EXPECT_FALSE(World::Unload(World::ActiveScene()));
}

TEST_F(WorldTest, PhysicsStepsFollowGameTimeAndAHitchIsCapped) {
    const Ref<Resident> resident = World::Find<Resident>();
    Play(1.01);
    // Steps come 50 to the second. The extra 0.01 s keeps the end of play halfway between the 50th
    // step and the 51st.
    EXPECT_EQ(resident->physicsSteps, 50);
    app->RunFrame(60);
    // A frame of 60 s would owe 3000 steps but gets 5, a tenth of a second's worth.
    EXPECT_EQ(resident->physicsSteps, 55);
}

// Another app's window over the game takes its focus; the game put away and brought back meanwhile stays
// paused under it, and has both back, focus first, as that window goes. Of two windows, the last to go gives
// the focus back.
TEST_F(WorldTest, AWindowOverTheGameHoldsItsFocusAndAnyPauseUntilItGoes) {
    Resident& resident = *World::Find<Resident>();
    std::optional<Application::Cover> window;
    window.emplace();
    app->SetFocused(false);
    app->SetPaused(true);
    app->SetFocused(true);
    app->SetPaused(false);
    // The window itself took the focus, so losing it again adds nothing. The pause is passed on at
    // once, while the return of both is held back until the window goes.
    EXPECT_EQ(resident.heard, "fP");
    EXPECT_FALSE(Application::Focused());
    EXPECT_TRUE(Application::Paused());
    window.reset();
    EXPECT_EQ(resident.heard, "fPFp");

    window.emplace();
    {
        const Application::Cover another;
        window.reset();
        EXPECT_FALSE(Application::Focused());
    }
    EXPECT_EQ(resident.heard, "fPFpfF");
}

} // namespace
