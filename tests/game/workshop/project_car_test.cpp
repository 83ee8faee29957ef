/*
 * Plays the game through its own scenes, buttons and keys, and checks how a car is put together,
 * taken apart, saved, entered and left. After the menu test, the tests enter the day with
 * EnterDay, bring the car to a state with FitEverything, Take or Setup, and place the player with
 * StandAt. Play or PlayUntil then lets game time run before results are read. The tests reach live
 * objects through Car, Part, Links, Named and WidgetNamed, and read what was saved through
 * SaveFile. Order matters throughout: much of what is checked is timed, so the length of a Play is
 * part of the expectation.
 */
#include "support/project_car_test.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/doors/garage_doors.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/driving/car_enter_exit.h"
#include "game/player/driving/door_car.h"
#include "game/player/driving/slot_triggers.h"
#include "game/player/hand_tools.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/car_ready_contol.h"
#include "game/workshop/cars/detachable_part.h"
#include "game/workshop/cars/root_car.h"
#include "game/workshop/cars/root_element.h"
#include "game/workshop/tuning/tuning_manager.h"
#include "kits/translation/translations.h"
#include "kits/vehicle/vehicle.h"
#include "support/physics_test.h"

namespace {

TEST_F(ProjectCarTest, TheMenusCarPutsItselfTogetherAndSavesNothing) {
    ASSERT_TRUE(PlayUntilScene("MainMenu"));
    Play(1);
    EXPECT_TRUE(World::Find<CarReadyContol>()->IsCarReady());
    // Neither key may exist, so completing the car in the menu must leave no record of a fitted
    // part nor of a finished car.
    EXPECT_FALSE(SaveFile::Has("InstalledPartHood0") || SaveFile::Has("CarReady0"));
}

TEST_F(ProjectCarTest, LeavingAGhostStartsTheWaitOverAndDroppingDisarmsIt) {
    EnterDay();
    Take("DriverSeat");
    // Two stays of 1.5 seconds make 3 in all. A wait between those lengths would run out during
    // the second stay if walking off did not start it over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        StandAt(Car().object, {-1.6f, 0, 0});
        Play(1.5);
        StandAt(Car().object, {0, 0, 6});
    }
    EXPECT_FALSE(Part("DriverSeat").installed);

    StandAt(Car().object, {-1.6f, 0, 0});
    // Shows that the wait was armed before the drop; without this, finding detailSetup false
    // afterwards would prove nothing.
    ASSERT_TRUE(TuningManager::detailSetup());
    QueueKey(Key::G);
    // Longer than either stay above, so a wait that survived the drop has more time to fit the
    // seat.
    Play(2.5);
    EXPECT_FALSE(TuningManager::detailSetup() || Part("DriverSeat").installed ||
                 Links().playerRoot->busyHand);
}

TEST_F(ProjectCarTest, APartComesOffAndGoesBackOn) {
    EnterDay();
    FitEverything();
    for (const std::string name : {"Hood", "LeftDoor", "RearLeftWheel"}) {
        // Kept in the car's own coordinates, so the comparison after refitting still holds if the
        // car has shifted or settled in between.
        const Vec3 place = Car().object->PointToLocal(Part(name).object->Position());
        Take(name);
        // Makes the car count its parts now; the count, the save key and the ready state are read
        // below with no game time between.
        Car().carReadyControl->CheckCar();
        EXPECT_FALSE(SaveFile::Has("InstalledPart" + name + "0") || Car().IsReadyMoveCar()) << name;
        EXPECT_EQ(Named("Hatchback", "Count")->Get<Label>()->Text(), "13/14");
        EXPECT_TRUE(Named("Hatchback", name + "Ghost")->Active());
        // The car's body is expected to be kinematic exactly when the part taken off is a wheel;
        // without its hood or a door it stays under physics.
        EXPECT_EQ(Car().carController->body->Kinematic(), Part(name).wheel);

        QueueKey(Key::Z);
        Play(1);
        // The part has to be back on before the next round takes another, or the count there would
        // read 12/14 instead of 13/14.
        EXPECT_TRUE(Car().carReadyControl->IsCarReady() && !Links().playerRoot->busyHand) << name;
        EXPECT_THAT(Car().object->PointToLocal(Part(name).object->Position()), IsNear(place, 0.03f));
    }
}

TEST_F(ProjectCarTest, ABoughtHoodStandsInForTheStockOneButOnlyItsOwnPartsSaveTheCarComplete) {
    EnterDay();
    for (const auto& row : Car().carConstructor->constructorData) {
        // Fits the rest of the table and leaves the hood's place empty, so one part of 14 is
        // missing and the bought hood has something to complete.
        if (row.detailCar->object->name != "Hood") row.detailCar->carElement->Setup();
    }
    Play(0.5);
    EXPECT_FALSE(Car().carReadyControl->IsCarReady());
    EXPECT_EQ(Named("Hatchback", "Count")->Get<Label>()->Text(), "13/14");

    int becameReady = 0;
    // Subscribed once the other parts are on, so the counter sees just what the bought hood brings
    // about. Exactly one call is expected, though the car goes on being ready for the frames that
    // follow.
    Car().carReadyControl->OnCarBecomeReady += [&] { ++becameReady; };
    // Two objects are called Hood. This one belongs to HatchbackStore and is not the one passed
    // over in the loop above.
    CarElement& bought = *Named("HatchbackStore", "Hood")->Get<CarElement>();
    bought.object->SetActive(true);
    Play(0.2);
    bought.Setup();
    Play(0.2);
    EXPECT_TRUE(Car().carReadyControl->IsCarReady() && Car().IsReadyMoveCar());
    EXPECT_EQ(becameReady, 1);
    EXPECT_FALSE(Named("Hatchback", "Count")->ActiveSelf());
    // Ready to drive and saved as complete are separate states: with the bought hood on, the car
    // is ready, yet CarReady0 stays unwritten.
    EXPECT_FALSE(SaveFile::Has("CarReady0"));
}

// The handles of the doors, hood and trunk lid show while the player stands by the car; one that left with
// its part stays as it is.
TEST_F(ProjectCarTest, TheHandlesShowNearTheCarExceptOneThatLeftWithItsPart) {
    EnterDay();
    FitEverything();
    const CarConstructor& table = *Car().carConstructor;
    // Gives one mark per handle, in the order left door, right door, trunk, hood, so a failure
    // shows which one is wrong: "+++-" means that the hood's alone is hidden.
    const auto shown = [&] {
        std::string icons;
        for (const Ref<Object>& icon :
             {table.leftDoorIcon, table.rightDoorIcon, table.trunkIcon, table.hoodIcon})
            icons += icon->ActiveSelf() ? '+' : '-';
        return icons;
    };
    StandAt(Named("YardCentre"));
    EXPECT_EQ(shown(), "----");
    StandAt(Car().object, {-1.6f, 0, 0});
    EXPECT_EQ(shown(), "++++");
    StandAt(Named("YardCentre"));
    EXPECT_EQ(shown(), "----");

    Take("Hood");
    Hands().DropDetailCar();
    StandAt(Car().object, {-1.6f, 0, 0});
    EXPECT_EQ(shown(), "+++-");
    FitEverything();
    Car().carConstructor->driverDoor->DoorStatus();
    // The loop's step plays half a second after each call, 1.5 seconds in all. The repeated calls
    // must neither cancel the entering nor turn it into getting out.
    for (int impatience = 0; impatience < 3; ++impatience, Play(0.5)) Car().carEnterExit->StatusCarEnter();
    ASSERT_TRUE(Links().playerRoot->inCar);
    EXPECT_EQ(shown(), "----");
}

// Each time a bumper is fitted, the end that it will hang by is drawn about a second later, either with an
// even chance; one that comes loose before then has its end drawn as it does.
TEST_F(ProjectCarTest, ABumpersEndToHangByIsDrawnASecondAfterItIsFitted) {
    // With an even chance each time, twelve fittings all fall on the same side once in 2048 runs
    // (2 / 2^12), so the check for both sides below hardly ever fails by luck.
    constexpr int kFittings = 12;
    EnterDay();
    FitEverything();
    std::set<float> sides;
    for (int fitting = 0; fitting < kFittings; ++fitting) {
        Take("FrontBumper");
        QueueKey(Key::Z);
        Play(0.5);
        const DetachablePart& bumper = *Part("FrontBumper").rootElement->detachablePart;
        // Half a second after the key the side is still 0, meaning not drawn. At 1.2 seconds it
        // has to be -1 or 1.
        EXPECT_EQ(bumper.SagSide(), 0) << fitting;
        Play(0.7);
        EXPECT_EQ(std::abs(bumper.SagSide()), 1) << fitting;
        sides.insert(bumper.SagSide());
    }
    EXPECT_EQ(sides.size(), 2);

    Take("RearBumper");
    QueueKey(Key::Z);
    Play(0.3);
    DetachablePart& early = *Part("RearBumper").rootElement->detachablePart;
    early.strength = 50;
    // Comes 0.3 seconds after the key, before the timed draw is due, so loosening has to draw the
    // side itself: the joint needs it for its anchor.
    early.CheckJoint();
    ASSERT_TRUE(early.Loose());
    const float side = early.SagSide();
    EXPECT_EQ(std::abs(side), 1);
    // The side acts as a sign on the x of the part's axis: -1 puts the anchor at one end of the
    // bumper, 1 at the other.
    EXPECT_EQ(early.GetJoint()->Settings().anchor.x, side * Part("RearBumper").rootElement->data->axis.x);
    // Carries the time to 1.3 seconds after the key, past the moment of the timed draw, which must
    // not replace a side already in use by the joint.
    Play(1);
    EXPECT_EQ(early.SagSide(), side) << "drawn once";
}

TEST_F(ProjectCarTest, AThrownPartStaysUnderTheCeilingAndALostOneComesBack) {
    EnterDay();
    Object& engine = *Part("Engine").object;
    // Copied before the engine is taken, since both returns below are measured against this place.
    const Vec3 home = engine.Position();
    Take("Engine");
    Hands().DropDetailCar();
    EXPECT_LT(engine.Position().y, 2.6f);
    engine.SetPosition(Links().playerRoot->object->Position() - kForward * 10.f); // beyond the bedroom's wall
    Play(3.5);
    EXPECT_THAT(engine.Position(), IsNear(home, 0.3f));

    // Two ways of being lost are tried. Beyond the wall, the engine is given 3.5 seconds to come
    // back; far below the floor, it has to be home within half a second.
    engine.SetPosition(home - kUp * 20.f);
    Play(0.5);
    EXPECT_THAT(engine.Position(), IsNear(home, 0.3f));
}

TEST_F(ProjectCarTest, ImpactsLoosenAPartWhichStaysOnAndIsRepaired) {
    EnterDay();
    FitEverything();
    for (const char* name : {"Hood", "RearBumper"}) {
        DetachablePart& part = *Part(name).rootElement->detachablePart;
        // The limit is inclusive: 71 holds and 70 loosens. Strength 0 does not loosen the part
        // either. The loosening row comes last because the checks after this loop need a loose
        // part.
        for (const auto& [strength, loose] : {std::pair(71.f, false), {0.f, false}, {70.f, true}}) {
            part.strength = strength;
            part.CheckJoint();
            EXPECT_EQ(part.Loose(), loose) << name << strength;
        }
        Play(1);
        // Loose does not mean lost: after a second of hanging, the part is still within 0.2 of its
        // place on the car.
        EXPECT_LT(glm::length(part.object->LocalPosition()), 0.2f);
        Car().carController->Repair();
        EXPECT_FALSE(part.Loose());
        EXPECT_EQ(part.strength, 100);
        // Compared without tolerance: Repair has to put the part back exactly, not merely near its
        // place.
        EXPECT_EQ(part.object->LocalPosition(), Vec3(0));
    }
}

TEST_F(ProjectCarTest, ToolsAreCarriedAndAWrenchDroppedInMidSwingWorksAgain) {
    EnterDay();
    World::Find<SprayCan>()->TakeSpray();
    EXPECT_TRUE(WidgetNamed("SprayButton").tappable);
    Hands().DropDetailCar();
    EXPECT_FALSE(WidgetNamed("SprayButton").object);

    Wrench& wrench = *World::Find<Wrench>();
    // The first round drops the wrench 0.1 seconds into its work, while work is still true. The
    // second must then be able to start and, within a second, finish; a flag left over from the
    // first drop would show here.
    for (const double swing : {0.1, 1.0}) {
        Play(0.5);
        wrench.TakeWrench();
        wrench.ActivateWrench(Part("Hood").rootElement->meshRenderer, Part("Hood"), Car());
        Play(swing);
        EXPECT_EQ(wrench.work, swing < 0.5);
        Hands().DropDetailCar();
    }
}

TEST_F(ProjectCarTest, IsEnteredOnlyWithItsSeatTeleportsToAFreeSlotAndIsLeft) {
    EnterDay();
    const PlayerRoot& player = *Links().playerRoot;
    StandAt(Car().object, {-1.6f, 0, 0});
    Car().carEnterExit->StatusCarEnter();
    // The car still lacks parts, so the call must not even begin the transfer.
    EXPECT_FALSE(player.inCarTransfer);

    FitEverything();
    Car().carConstructor->driverDoor->DoorStatus();
    for (int impatience = 0; impatience < 3; ++impatience, Play(0.5)) Car().carEnterExit->StatusCarEnter();
    ASSERT_TRUE(player.inCar && !player.inCarTransfer && Car().carController->engineRunning);
    // The door was opened by DoorStatus before getting in, so finding it shut shows that entering
    // closed it.
    EXPECT_FALSE(Car().carConstructor->driverDoor->IsOpen());

    Tap("TeleportButton");
    Play(0.5);
    const auto& slots = Links().gameController->parkingPoints;
    // The slot the car was sent to is recognised by no longer being free. The iterator is kept to
    // ask the same slot again once the car is gone.
    const auto taken = std::ranges::find_if(slots, [](const auto& slot) { return !slot->IsFree(); });
    ASSERT_NE(taken, slots.end());
    EXPECT_FALSE(WidgetNamed("TeleportButton").tappable);

    Tap("EnterExitButton");
    Play(1.5);
    EXPECT_FALSE(player.inCar || player.inCarTransfer || Car().carController->engineRunning);
    // In the car's coordinates, a negative x is the side from which the player got in, so getting
    // out ends on that side and clear of the middle.
    EXPECT_LT(Car().object->PointToLocal(player.object->Position()).x, -1);
    StandAt(Named("YardCentre"));
    Car().object->DestroyNow();
    // Destroying the car has to release its slot, or the slot would stay taken with nothing
    // standing in it.
    EXPECT_TRUE((*taken)->IsFree());
}

TEST_F(ProjectCarTest, TheEnterButtonShowsOnlyWhileTheViewIsOnTheReadyCar) {
    constexpr float kDown = -25; // degrees: from the eyes to the doors
    EnterDay();
    FitEverything();
    StandAt(Car().object, {-1.6f, 0, 0});
    Trekline::SmoothLook& look = *Links().playerRoot->player->smoothLook;
    // Measured from the object that turns the view, because the angle computed from it below is
    // applied there.
    const Vec3 toCar = Car().object->Position() - look.object->Position();
    // Zero comes twice so that the button has to return after being hidden, and both turns away,
    // 180 and 90, start from a view in which it showed.
    for (const float away : {0.f, 180.f, 0.f, 90.f}) {
        // atan2(x, z) gives the heading measured from the z axis: a car straight along x gives 90
        // degrees, one straight along z gives 0. Adding away then turns the view off the car by
        // that much.
        look.Rebase(std::atan2(toCar.x, toCar.z) * kDegreesPerRadian + away);
        look.rotationY = kDown;
        Play(0.3);
        EXPECT_EQ(WidgetNamed("EnterExitButton").tappable, away == 0) << away;
    }
}

// An installed part that may not be taken off says nothing about the take and detach buttons: they stay as
// the last thing looked at left them.
TEST_F(ProjectCarTest, AFixedPartLeavesThePartButtonsAsTheyWere) {
    EnterDay();
    FitEverything();
    Part("Hood").isCanDetachDetal = false;
    const auto middle = [](std::string_view name) {
        return Part(name).rootElement->meshRenderer->WorldBounds().Center();
    };
    const Vec3 ahead = Flat(Car().object->Forward());
    StandAt(Car().object, Flat(middle("Hood") - Car().object->Position()) + ahead * 2.2f);
    // Hood is aimed at twice with opposite results. After FrontBumper the detach button is up and
    // stays up; after the look at the sky it is gone and stays gone.
    for (const auto& [aimed, detach] :
         {std::pair("FrontBumper", true), {"Hood", true}, {"", false}, {"Hood", false}}) {
        // An empty name stands for a point 10 above the player, where no part is looked at.
        Aim(*aimed ? middle(aimed) : Links().playerRoot->object->Position() + kUp * 10.f);
        EXPECT_EQ(bool(WidgetNamed("DetachButton").object), detach) << aimed;
        EXPECT_FALSE(WidgetNamed("TakeButton").object) << aimed;
    }
}

// A tap on the car begins the entering with the button on the screen, and there it stays; while the player
// gets in, a tap on it does nothing.
TEST_F(ProjectCarTest, TheEnterButtonIsNotTakenAwayByGettingIn) {
    EnterDay();
    FitEverything();
    StandAt(Car().object, {-1.6f, 0, 0});
    Aim(Car().object->Position());
    ASSERT_TRUE(WidgetNamed("EnterExitButton").tappable);
    Car().carEnterExit->StatusCarEnter();
    Play(0.2);
    EXPECT_TRUE(WidgetNamed("EnterExitButton").tappable);
    // Made 0.2 seconds into getting in. If the tap were acted on or kept for later, the player
    // would not be sitting in the car 1.5 seconds on.
    Tap("EnterExitButton");
    Play(1.5);
    EXPECT_TRUE(Links().playerRoot->inCar);
    EXPECT_TRUE(WidgetNamed("EnterExitButton").tappable);
}

// Getting in closes each side door in the second that a door takes, and each is heard to shut.
TEST_F(ProjectCarTest, GettingInShutsEverySideDoorAndEachIsHeard) {
    EnterDay();
    FitEverything();
    std::vector<Ref<DoorCar>> doors;
    for (const auto& row : Car().carConstructor->constructorData) {
        // A DoorCar alone is not enough, as the hood and the trunk lid carry one too; doorCar is
        // what marks the doors wanted here.
        if (const Ref<DoorCar> door = row.detailCar->object->Get<DoorCar>(); door && door->doorCar)
            doors.push_back(door);
    }
    // all_of is true for an empty list, so without this check the sounds would count as heard with
    // no door found.
    ASSERT_GE(doors.size(), 2);
    const auto heard = [&doors] {
        return std::ranges::all_of(
            doors, [](Ref<DoorCar> door) { return door->object->Get<AudioSource>()->Playing(); });
    };
    StandAt(Car().object, {-1.6f, 0, 0});
    Car().carEnterExit->StatusCarEnter();
    ASSERT_TRUE(PlayUntil([] { return Links().playerRoot->inCar; }, 3));
    Play(0.5);
    // False here means that at least one door is still silent half a second after the player sits.
    // By 1.05 seconds, just past a door's second, all of them must be sounding.
    EXPECT_FALSE(heard());
    Play(0.55);
    EXPECT_TRUE(heard());
    for (const Ref<DoorCar>& door : doors) EXPECT_FALSE(door->IsOpen());
}

// However soon the player gets out after sitting down, while getting in still shuts the door, the driver's
// door opens to let them out and ends shut behind them.
TEST_F(ProjectCarTest, TheDriversDoorEndsShutHoweverSoonThePlayerGetsOut) {
    EnterDay();
    FitEverything();
    const DoorCar& door = *Car().carConstructor->driverDoor;
    const auto seated = [] { return Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; };
    // Not the opposite of seated: while the transfer runs, both are false, so waiting for either
    // one also waits for the transfer to end.
    const auto onFoot = [] { return !Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; };
    // The delays lie on both sides of the second that a door takes: at 0, 0.2 and 0.5 the door is
    // still closing from the entry, at 2 it has long finished.
    for (const double delay : {0.0, 0.2, 0.5, 1.0, 2.0}) {
        SCOPED_TRACE(delay);
        StandAt(Car().object, {-1.6f, 0, 0});
        Aim(Car().object->Position());
        Tap("EnterExitButton");
        ASSERT_TRUE(PlayUntil(seated, 3));
        Play(delay);
        Tap("EnterExitButton");
        bool opened = false;
        // The door's state is gathered on the left of && so that it is sampled at each call. The
        // other way round, an opening that ended before the player stood outside would be missed.
        ASSERT_TRUE(PlayUntil([&] { return (opened |= door.IsOpen()) && onFoot(); }, 4));
        Play(3); // the turns of the door that are still due
        EXPECT_TRUE(opened) << "it opens to let the player out";
        EXPECT_FALSE(door.IsOpen());
        // The flag alone could say shut while an overlapping turn leaves the door ajar, so the
        // real rotation is checked as well.
        EXPECT_LT(Angle(Quat(), door.target->LocalRotation()), 0.5f);
    }
}

// Who gets out of a car that runs on is put down beside it, where it has got to by then.
TEST_F(ProjectCarTest, WhoGetsOutOfARollingCarIsPutDownBesideIt) {
    EnterDay();
    FitEverything();
    StandAt(Car().object, {-1.6f, 0, 0});
    Car().carEnterExit->StatusCarEnter();
    ASSERT_TRUE(PlayUntil([] { return Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; }, 3));
    Vehicle& car = *Car().carController;
    car.Teleport({Named("DriftLotCentre")->Position() + kUp * 0.5f, Car().object->Rotation()});
    // The car was set down half a unit above the lot; this second lets it land before it is
    // pushed.
    Play(1);
    car.body->SetVelocity(Car().object->Forward() * 10.f);
    const Vec3 left = Car().object->Position();
    Car().carEnterExit->StatusCarEnter();
    // Stops at the moment the player leaves the car, so the distances below are taken before the
    // car rolls any farther.
    ASSERT_TRUE(PlayUntil([] { return !Links().playerRoot->inCar; }, 2));
    // The car must have gone more than 2.5 on from where getting out began. A player put down
    // beside that old place would then fail the next check, which allows at most 2.5.
    EXPECT_GT(glm::distance(Car().object->Position(), left), 2.5f);
    EXPECT_LT(glm::distance(Flat(Links().playerRoot->object->Position()), Flat(Car().object->Position())),
              2.5f);
}

// Who gets out is put down where there is room at the moment of standing: not inside a car that has driven up
// beside the exit meanwhile, as traffic does past a car that stands, though the exit had room as the getting
// out began; nor inside a wall that the car rolls on along.
TEST_F(ProjectCarTest, WhoGetsOutIsNotPutInsideWhatCameToTheExitMeanwhile) {
    constexpr float kLaneSpeed = 8; // m/s
    // Width, height and length of the box that plays the other car or the wall.
    const Vec3 kOtherCar{2, 1.5f, 4};
    EnterDay();
    FitEverything();
    const auto seated = [] { return Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; };
    const auto onFoot = [] { return !Links().playerRoot->inCar && !Links().playerRoot->inCarTransfer; };
    for (const bool rolling : {false, true}) {
        SCOPED_TRACE(rolling ? "a wall along the way" : "a car that drives up");
        StandAt(Car().object, {-1.6f, 0, 0});
        Car().carEnterExit->StatusCarEnter();
        ASSERT_TRUE(PlayUntil(seated, 3));
        Vehicle& car = *Car().carController;
        car.Teleport({Named("DriftLotCentre")->Position() + kUp * 0.5f, Car().object->Rotation()});
        Play(1);

        const Object& body = *Car().object;
        // Taken once, before anything moves, so the lane, the stopping point and the final check
        // all use the same directions.
        const Vec3 ahead = Flat(body.Forward()), left = -Flat(body.Right());
        const Vec3 exit = Car().carEnterExit->exitPos.front()->Position();
        // Its near side between the car's side and the exit, and its front over the exit.
        const Vec3 lane = exit + left * (kOtherCar.x / 2 - 0.7f) + kUp * (kOtherCar.y / 2);
        // The front ends up 0.4 past the exit: the centre lies 2 - 0.4 = 1.6 behind it and the box
        // reaches 2 forward. Sideways the centre is 1 - 0.7 = 0.3 beyond the exit, so the near
        // side lies 0.7 towards the car.
        const Vec3 stop = lane - ahead * (kOtherCar.z / 2 - 0.4f);
        // The exit is clear at the start in both cases. The other car begins with its front 4.6
        // behind it; the wall's front is 0.6 behind it, and the car then rolls back until the exit
        // is alongside the wall.
        const Ref<BoxCollider> other =
            Block(stop - ahead * (rolling ? 1.f : 5.f), kOtherCar, LookRotation(ahead));
        // Kinematic, because the test itself moves this box frame by frame and physics must not
        // push it about. The wall gets no body and stays put.
        if (!rolling) other->object->Add<RigidBody>(1200.f)->SetKinematic(true);
        Play(0.1);
        if (rolling) car.body->SetVelocity(-ahead * 6.f);
        Tap("EnterExitButton");
        ASSERT_TRUE(PlayUntil(
            [&] {
                const Vec3 at = other->object->Position();
                // The condition also drives the box, one frame's distance per call. The min makes
                // the last step end exactly at stop: 5 metres at 8 m/s take about 0.63 seconds,
                // after which the remaining distance is 0 and it stands.
                if (!rolling)
                    other->object->SetPosition(
                        at + ahead * std::min(kLaneSpeed * float(kFrame), glm::dot(stop - at, ahead)));
                return !Links().playerRoot->inCar;
            },
            3)); // where the player is put down
        const Vec3 feet = Links().playerRoot->object->Position() - other->object->Position();
        // Being clear along one axis is enough: more than 1 + 0.25 from the centre sideways, or
        // more than 2 + 0.25 lengthwise. The 0.25 leaves room for the player's own width.
        EXPECT_TRUE(std::abs(glm::dot(feet, left)) > kOtherCar.x / 2 + 0.25f ||
                    std::abs(glm::dot(feet, ahead)) > kOtherCar.z / 2 + 0.25f)
            << "inside it";
        ASSERT_TRUE(PlayUntil(onFoot, 3));
        // Removed before the next round, which uses the same lot and must not find this box there.
        other->object->DestroyNow();
    }
}

// The hint on the floor of the last door shows while that door is the one to go to.
TEST_F(ProjectCarTest, TheWalkGoesOnFromTheLastDoorOfAnEarlierRun) {
    const auto hinted = [] { return Named("GarageDoorHintZone")->Active(); };
    EnterDay();
    EXPECT_FALSE(hinted());
    // Going straight to a doorway does not bring up the hint; it appears once the points have been
    // visited in order from PlayerStart.
    StandAt(Named("TutorialDoorway0"));
    EXPECT_FALSE(hinted());
    for (const char* doorway : {"PlayerStart", "TutorialDoorway0", "TutorialDoorway1"})
        StandAt(Named(doorway));
    EXPECT_TRUE(hinted());
    Kill();
    Launch();
    EnterDay();
    // In the new run the pointer already stands at the last doorway, so the progress of the walk
    // was kept. TutorialFirstStep is still absent because it is written on reaching that doorway.
    EXPECT_THAT(Flat(Links().pointTutorial->Position()),
                IsNear(Flat(Named("TutorialDoorway2")->Position()), 0.3f));
    EXPECT_TRUE(hinted());
    EXPECT_FALSE(SaveFile::Has("TutorialFirstStep"));
    StandAt(Named("TutorialDoorway2"));
    EXPECT_TRUE(SaveFile::Has("TutorialFirstStep"));
    EXPECT_FALSE(hinted());
}

TEST_F(ProjectCarTest, HintsCostNothingUntilTheFirstCarIsBuilt) {
    EnterDay();
    Links().hintController->NextHint();
    EXPECT_EQ(Links().hintController->FreeHints(), 8);

    // Written directly, so that after the restart the game takes the first car as built while its
    // parts are still there to be fitted one at a time below.
    SaveFile::Save("CarReady0", true);
    Restart();
    EnterDay();
    // While a part's name hangs over it, the hint stays on it: each is fitted first.
    for (int i = 0; i < 9; ++i) {
        Links().hintController->details[i]->carElement->Setup();
        Links().hintController->NextHint();
    }
    // Nine calls against eight free hints: the saved count has to stop at 0. The default of -1
    // tells a missing key from a real 0.
    EXPECT_EQ(SaveFile::Load("CurrentHintFree", -1), 0);
    Tap("HintButton");
    // With no free hints left, the button brings 2 more.
    EXPECT_EQ(Links().hintController->FreeHints(), 2);
}

TEST_F(ProjectCarTest, APartsNameHangsOverItUntilItIsFittedAlsoAfterARestart) {
    const auto labelled = [](std::string_view name) {
        return Part(name).object->Require("HintLabel")->ActiveSelf();
    };
    EnterDay();
    EXPECT_TRUE(labelled("Engine") && labelled("Hood"));
    Take("Engine");
    EXPECT_FALSE(labelled("Engine"));
    Hands().DropDetailCar();
    // The name goes while the part is carried and returns when it is dropped, since a part lying
    // about is still not fitted.
    EXPECT_TRUE(labelled("Engine"));
    Part("Hood").Setup();
    EXPECT_FALSE(labelled("Hood"));
    Restart();
    EnterDay();
    // After the restart the names have to follow what was saved: the hood was fitted and stays
    // without one, the engine was not.
    EXPECT_TRUE(labelled("Engine"));
    EXPECT_FALSE(labelled("Hood"));
}

// Close by, a sign turned to the eyes is seen slanted; and a sign that hangs from a dropped part turns with
// it.
TEST_F(ProjectCarTest, APartsNameStandsUprightOverItAndSquareToTheViewHoweverThePartLies) {
    EnterDay();
    Take("Engine");
    Hands().DropDetailCar();
    // Lets the dropped engine come to rest, in whatever position it lands.
    Play(2);
    for (const std::string name : {"FrontLeftWheel", "LeftDoor", "Engine"}) {
        // About one unit away on the diagonal (0.7 each way gives 0.99), close enough for a
        // slanted sign to show.
        StandAt(Part(name).object, {0.7f, 0, 0.7f});
        const Object& sign = *Part(name).object->Require("HintLabel");
        const Bounds part = Part(name).rootElement->meshRenderer->WorldBounds();
        // A dot product above 0.999 allows a tilt of about 2.6 degrees.
        EXPECT_GT(glm::dot(sign.Up(), kUp), 0.999f) << name;
        // Compared with the camera's level heading and not with the direction to the camera; near
        // a sign the two differ, and turning to the eyes would fail here.
        EXPECT_GT(glm::dot(sign.Forward(), -Normalized(Flat(Camera::Main()->object->Forward()))), 0.999f)
            << name;
        EXPECT_GT(sign.Position().y, part.max.y) << name;
        EXPECT_LT(glm::length(Flat(sign.Position() - part.Center())), 0.01f) << name;
    }
}

TEST_F(ProjectCarTest, EveryPartsNameFitsItsSignInBothLanguages) {
    EnterDay();
    for (const std::string_view language : {Translations::kEnglish, Translations::kRussian}) {
        Translations::SetLanguage(language);
        Play(0.2);
        for (const auto& part : Links().hintController->details) {
            const Ref<Object> sign = part->object->Require("HintLabel");
            sign->GetInChildren<Canvas>()->Arrange(); // as it is drawn
            Label& name = *sign->GetInChildren<Label>();
            const float room = sign->GetInChildren<Canvas>()->object->Get<UiRect>()->Local().Size().x;
            // Two separate limits: the text must fit the label's box, and that box must be no
            // wider than the sign's canvas. Either could fail while the other holds.
            EXPECT_FALSE(name.Overflows()) << language << ": " << name.Text();
            EXPECT_LE(name.Box().Local().Size().x, room) << language << ": " << name.Text();
        }
    }
}

TEST_F(ProjectCarTest, TheShutterIsWorkedByTheActionButtonAndShowsItsBoardWhileClosed) {
    EnterDay();
    // The same button opens and then closes, so the shutter has to be closed when the loop begins.
    for (const bool open : {true, false}) {
        // Each round starts farther off and then steps closer, so the player comes up to the
        // shutter anew before the tap.
        StandAt(Named("ShutterZone"), {0, 0, -4});
        StandAt(Named("ShutterZone"), {0, 0, -2});
        Tap("ActionButton");
        Play(1.1);
        EXPECT_EQ(Named("Shutter")->Position().y > 3, open);
        EXPECT_EQ(Named("ShutterBoard")->Active(), !open);
    }
}

TEST_F(ProjectCarTest, ASideDoorIsWorkedByTheActionButtonBesideItOnceItIsFitted) {
    EnterDay();
    const Object& zone = *Car().object->Require("LeftDoorZone");
    // The centre of the door's zone relative to the car, worked out once and used again after the
    // parts are on.
    const Vec3 beside = zone.PointToWorld(zone.Get<BoxCollider>()->Center()) - Car().object->Position();
    StandAt(Car().object, Flat(beside));
    EXPECT_FALSE(WidgetNamed("ActionButton").object);
    // Walks away before fitting, so the player comes into the zone afresh once the door is there.
    StandAt(Named("YardCentre"));

    FitEverything();
    const DoorCar& door = *Car().carConstructor->driverDoor;
    for (const bool open : {true, false}) {
        StandAt(Car().object, Flat(beside));
        Tap("ActionButton");
        Play(1.1);
        EXPECT_EQ(door.IsOpen(), open);
        // Checks the door's real turn beside its flag: a squared length above 1 means turned by
        // more than one degree.
        EXPECT_EQ(LengthSquared(ToEuler(door.target->LocalRotation())) > 1, open);
        StandAt(Named("YardCentre"));
        EXPECT_FALSE(WidgetNamed("ActionButton").object);
    }
}

// A lid that impacts have loosened turns with its hinge while it is open, without pulling at the car, and
// hangs on its joint again once it is shut.
TEST_F(ProjectCarTest, ALooseLidStillSwingsOnItsHingeAndHangsOnItsJointWhenShut) {
    EnterDay();
    FitEverything();
    for (const char* name : {"Hood", "TrunkLid"}) {
        DetachablePart& part = *Part(name).rootElement->detachablePart;
        // Exactly the loosening point, which is already enough to loosen the part.
        part.strength = static_cast<float>(part.loosePoint);
        part.CheckJoint();
        ASSERT_TRUE(part.Loose());
        Play(1);
        const auto turn = [&part] {
            // The lid's rotation as seen from the car, so a tilt of the car itself does not count.
            // The result is the angle in degrees away from the closed position.
            return glm::degrees(
                glm::angle(glm::conjugate(Car().object->Rotation()) * part.object->Rotation()));
        };
        const float hanging = turn();
        const Vec3 parked = Car().object->Position();
        DoorCar& door = *part.object->Get<DoorCar>();

        door.DoorStatus();
        Play(1.2);
        // While open, the hinge moves the lid: its body is kinematic and its joint is off. If the
        // joint still worked, it would fight the hinge and drag the car along.
        EXPECT_TRUE(part.Rigid()->Kinematic()) << name;
        EXPECT_FALSE(part.GetJoint()->Enabled());
        // The length of openRot serves as the opening angle, which holds for a turn about one
        // axis: (-60, 0, 0) would give 60.
        EXPECT_NEAR(turn(), glm::length(door.openRot), 5);
        EXPECT_LT(glm::distance(Car().object->Position(), parked), 0.02f);

        door.DoorStatus();
        Play(1.2);
        EXPECT_FALSE(part.Rigid()->Kinematic()) << name;
        EXPECT_TRUE(part.GetJoint()->Enabled());
        Play(1);
        // Once shut, the joint takes over again, and after a second the lid must hang within 5
        // degrees of its earlier angle.
        EXPECT_NEAR(turn(), hanging, 5);
        EXPECT_LT(glm::length(part.object->LocalPosition()), 0.2f);
        EXPECT_LT(glm::distance(Car().object->Position(), parked), 0.02f);
    }
}

// A lid that impacts loosen while it stands open stays on its hinge, and once it is shut it hangs from there.
TEST_F(ProjectCarTest, ALidLoosenedWhileOpenStillShutsAndThenHangsFromItsClosedPlace) {
    EnterDay();
    FitEverything();
    for (const char* name : {"Hood", "TrunkLid"}) {
        DetachablePart& part = *Part(name).rootElement->detachablePart;
        DoorCar& door = *part.object->Get<DoorCar>();
        const auto turn = [&part] {
            return glm::degrees(
                glm::angle(glm::conjugate(Car().object->Rotation()) * part.object->Rotation()));
        };
        const DeformableData& hanging = *Part(name).rootElement->data;
        // The farthest the joint lets the lid turn either way: limits of -10 and 25 would give 25.
        const float swing = std::max(std::abs(hanging.lowXLimit), std::abs(hanging.highXLimit));
        const Vec3 parked = Car().object->Position();

        door.DoorStatus();
        Play(1.2);
        part.strength = static_cast<float>(part.loosePoint);
        // Here the lid is already open when it loosens, unlike in the test before. A second later
        // it must still be at its open angle, held by the hinge and not dropped onto the joint.
        part.CheckJoint();
        ASSERT_TRUE(part.Loose()) << name;
        Play(1);
        EXPECT_NEAR(turn(), glm::length(door.openRot), 5) << name;

        door.DoorStatus();
        Play(1.2);
        EXPECT_FALSE(door.IsOpen()) << name;
        EXPECT_LT(turn(), 5) << name;
        Play(1);
        // Just after shutting, the lid has to be within 5 degrees of closed; now that it hangs it
        // may sag, but no farther than the joint's limit plus 5. A joint that took the open
        // position as its zero would hold it well beyond that.
        EXPECT_LT(turn(), swing + 5) << name;
        EXPECT_LT(glm::length(part.object->LocalPosition()), 0.2f) << name;
        EXPECT_LT(glm::distance(Car().object->Position(), parked), 0.02f) << name;
    }
}

} // namespace
