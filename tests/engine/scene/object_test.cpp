/*
 * Pins down when components get their steps, how long objects and references live, and how
 * transforms follow their parents. Recording components append a labelled line for each step to a
 * list owned by the fixture, and the tests compare that list with the expected order. Taking the
 * list also empties it, so a later comparison covers only what happened since. Scripted components
 * run test code inside a step, for failures and for destruction from within.
 */
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

using Steps = std::vector<std::string>;

class Recorder : public Component {
public:
    // Keeps a reference to the list, not a copy, so the list must outlive the component. The order
    // is fixed here, and lower numbers go first.
    Recorder(Steps* steps, std::string label, int order = 0)
        : steps_(*steps), label_(std::move(label)), order_(order) {}

    int ExecutionOrder() const override { return order_; }

private:
    void OnInit() override { Note("init"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* step) { steps_.push_back(label_ + ' ' + step); }

    Steps& steps_;
    std::string label_;
    int order_;
};

struct Scripted : Component {
    std::function<void()> onFrame, onDestroy;

    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnDestroy() override {
        if (onDestroy) onDestroy();
    }
};

class ObjectTest : public EngineTest {
protected:
    // Hands over the steps so far and leaves an empty list behind.
    Steps Take() { return std::exchange(steps, {}); }

    Steps steps;
};

TEST_F(ObjectTest, StepsGoByOrderThenByCreation) {
    BuildObject("Root", {}, [&](Object& object) {
        object.AddChild("Child")->Add<Recorder>(&steps, "a");
        object.Add<Recorder>(&steps, "b");
        object.Add<Recorder>(&steps, "early", -5);
        // Nothing runs while the object is being built; the steps come once the builder has
        // returned.
        EXPECT_TRUE(steps.empty());
    });
    // Order -5 finishes both init and enable before order 0 begins. Within one order every init
    // precedes the first enable, and "a" goes before "b" because it was created first, although it
    // sits on the child.
    EXPECT_THAT(Take(),
                ElementsAre("early init", "early enable", "a init", "b init", "a enable", "b enable"));
    Frames();
    // All starts precede the first frame step, across the orders too.
    EXPECT_THAT(Take(),
                ElementsAre("early start", "a start", "b start", "early frame", "a frame", "b frame"));
}

TEST_F(ObjectTest, AComponentRunsOnlyWhileEnabledOnAnActiveObject) {
    const Ref<Object> parent = Object::Create("Parent");
    parent->SetActive(false);
    const Ref<Recorder> recorder = parent->AddChild("Child")->Add<Recorder>(&steps, "r");
    recorder->SetEnabled(false);
    parent->SetActive(true);
    Frames();
    // Activating the parent brings init even to a disabled component, but nothing more.
    EXPECT_THAT(Take(), ElementsAre("r init"));

    recorder->SetEnabled(true);
    Frames();
    parent->SetActive(false);
    Frames();
    EXPECT_THAT(Take(), ElementsAre("r enable", "r start", "r frame", "r disable"));

    recorder->object->SetParent({});
    Frames();
    // Without its inactive parent the child is active again. It is enabled a second time, but
    // start is not repeated.
    EXPECT_THAT(Take(), ElementsAre("r enable", "r frame"));
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndRefsStayFalse) {
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Recorder> recorder = parent->AddChild("Child")->Add<Recorder>(&steps, "r");
    Frames();
    Take();
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(recorder);
    Frames();
    // The object still gets its frame step, and asking twice destroys it once.
    EXPECT_THAT(Take(), ElementsAre("r frame", "r disable", "r destroy"));

    for (int i = 0; i < 5; ++i) Object::Create("Takes a freed slot");
    // New objects may reuse the freed places, yet the old reference must not come to life with one
    // of them.
    EXPECT_FALSE(parent);
    EXPECT_THROW(recorder->Enabled(), MissingReference);
    EXPECT_EQ(World::ObjectCount(), 5);
}

TEST_F(ObjectTest, AFailingStepIsLoggedAndTheFrameGoesOn) {
    const Ref<Object> object = Object::Create("Faulty");
    object->Add<Scripted>()->onFrame = [] { Ref<Object>()->SetActive(true); };
    object->Add<Recorder>(&steps, "r");
    Frames();
    EXPECT_EQ(TakeLogged("The Object is not set"), 1);
    EXPECT_EQ(steps.back(), "r frame");
}

TEST_F(ObjectTest, StepsMayDestroyAndBuildWhileTheyRun) {
    const Ref<Object> object = Object::Create("Self");
    const Ref<Scripted> script = object->Add<Scripted>();
    script->onFrame = [&] { object->DestroyNow(); };
    script->onDestroy = [&] { object->AddChild("Late")->Add<Recorder>(&steps, "late"); };
    Frames();
    // The late child is added to an object already being destroyed. It gets init and enable, then
    // goes with its parent before it could start.
    EXPECT_THAT(Take(), ElementsAre("late init", "late enable", "late disable", "late destroy"));
    EXPECT_EQ(World::ObjectCount(), 0);
}

TEST_F(ObjectTest, QuittingRunsTheLastStepsAndKillingDoesNot) {
    Object::Create("A")->Add<Recorder>(&steps, "quit");
    Restart();
    EXPECT_EQ(Take().back(), "quit destroy");
    const Ref<Recorder> killed = Object::Create("B")->Add<Recorder>(&steps, "killed");
    Kill();
    EXPECT_EQ(steps.back(), "killed enable");
    EXPECT_FALSE(killed);
}

TEST_F(ObjectTest, TransformsComposeAndSurviveReparenting) {
    const Ref<Object> parent = Object::Create("Parent");
    const Ref<Object> child = parent->AddChild("Child", {0, 0, 1});
    const auto revision = child->TransformRevision();
    parent->SetPose({{10, 0, 0}, Euler(0, 90, 0)});
    parent->SetLocalScale(Vec3(2));
    EXPECT_NE(child->TransformRevision(), revision);
    // The child's offset {0, 0, 1} is doubled by the scale and turned by 90 degrees onto x, giving
    // 10 + 2 = 12.
    EXPECT_THAT(child->Position(), IsNear(Vec3(12, 0, 0), 1e-4f));
    EXPECT_THAT(child->PointToLocal(child->PointToWorld({1, 2, 3})), IsNear(Vec3(1, 2, 3), 1e-4f));

    child->SetParent({});
    EXPECT_THAT(child->LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-4f));
    EXPECT_THAT(child->Forward(), IsNear(kRight, 1e-4f));
    EXPECT_EQ(child->LocalScale(), Vec3(2));

    parent->SetParent(child);
    // The parent now hangs below the child, so this would close a loop.
    EXPECT_THROW(child->SetParent(parent), std::invalid_argument);
}

} // namespace
