/*
 * Puts the opening doors on the town's doorways and a barrier across the way out. AddDoor does
 * what the house doors and the shutter have in common, and its callers then change the open pose
 * to a turn or a lift. The tutorial receives the house doors, the hint zone and the barrier, so it
 * must exist before AddDoors runs.
 */
#include "content/models/shaper.h"
#include "content/screens/house_ads.h"
#include "content/sounds/sounds.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "content/world/town.h"
#include "engine/physics/collider.h"
#include "game/core/doors/garage_doors.h"
#include "game/core/linker.h"
#include "game/core/tutorial/tutorial.h"
#include "game/player/driving/car_enter_exit.h"

namespace {

// The house doors take indices 0 to 2, and the shutter takes the next one, 3.
constexpr int kHouseDoors = 3;
constexpr Vec2 kShutterBoardSize{4.8f, 2.7f};
constexpr float kHintBeforeDoor = 1.3f; // m

// `reach` is the space around the doorway in which it opens by itself.
Ref<GarageDoors> AddDoor(Ref<Object> doorway, Ref<Object> leaf, int index, Vec3 reach, Sound sound) {
    const Ref<GarageDoors> door =
        AddTriggerBox(doorway, "Opener", reach, kUp * reach.y / 2.f)->Add<GarageDoors>();
    door->doorIndex = index;
    door->triggerCollider = door->object->Get<Collider>();
    door->target = leaf;
    door->targetCollider = leaf->GetInChildren<Collider>(Search::AlsoInactive);
    // The open pose starts as a copy of the leaf's present pose, which must be the closed one. The
    // callers add to it afterwards: 90 degrees of yaw for a house door, kShutterHeight for the
    // shutter.
    door->posDataOpen = leaf->LocalPosition();
    door->rotDataOpen = ToEuler(leaf->LocalRotation());
    door->audioEffect = Sounds::Clip(sound);
    // The sound is skipped once WasOpened reports true, so walking up to the door again does not
    // repeat it.
    door->OnAutoOpenDoor += [door] {
        if (!door->WasOpened()) door->PlaySound();
    };
    return door;
}

// On the floor before the walk's last door, on the side that the walk comes from. A doorway's z goes through
// it.
void AddLastDoorHint(const DayScene& scene) {
    const auto doorway = [&](int i) { return scene.town->Require(fmt::format("TutorialDoorway{}", i)); };
    const Ref<Object> last = doorway(kHouseDoors - 1);
    const Vec3 through = last->Rotation() * kForward,
               back = doorway(kHouseDoors - 2)->Position() - last->Position();
    const Ref<Object> zone = AddZone(last, "GarageDoorHintZone", "flag-checkered");
    // The sign of the dot product picks the side. With `through` at {0, 0, 1} and the door before
    // it at {0, 0, -4} from here, the product is -4, so the zone moves by -1.3 m along z, towards
    // that door.
    zone->SetPosition(last->Position() +
                      through * (glm::dot(through, back) > 0 ? kHintBeforeDoor : -kHintBeforeDoor));
    zone->SetActive(false);
    scene.tutorial->garageDoorHintZone = zone;
}

void AddHouseDoors(const DayScene& scene) {
    for (int i = 0; i < kHouseDoors; ++i) {
        const Ref<Object> leaf = scene.town->Require(fmt::format("TutorialDoor{}", i));
        const Ref<GarageDoors> door = AddDoor(scene.town->Require(fmt::format("TutorialDoorway{}", i)), leaf,
                                              i, {2.2f, 2, 3.2f}, Sound::DoorOpen);
        door->rotDataOpen.y += 90;
        door->isTutorial = true;
        // Doors and renderers are pushed in the same pass, so an index means the same door in both
        // lists.
        scene.tutorial->firstStepDoors.push_back(door);
        scene.tutorial->firstStepElements.push_back(leaf->GetInChildren<MeshRenderer>(Search::AlsoInactive));
    }
    AddLastDoorHint(scene);
}

void AddShutter(const DayScene& scene, float width) {
    const Ref<Object> place = scene.town->Require("ShutterZone"), board = scene.town->Require("ShutterBoard");
    const Ref<GarageDoors> door =
        AddDoor(place, scene.town->Require("Shutter"), kHouseDoors, {width, 2, 2.5f}, Sound::Shutter);
    door->posDataOpen.y += kShutterHeight;
    AddBillboard(board, kShutterBoardSize, false);

    // The switch's box is 4.5 m deep and the opener's 2.5 m, so it reaches 1 m further on either
    // side of the doorway.
    const Ref<Game::ShealdDoor> shutter =
        AddTriggerBox(place, "ShutterSwitch", {width, 2, 4.5f}, kUp)->Add<Game::ShealdDoor>();
    shutter->door = door;
    shutter->doorGadsme = board;
    // A driver cannot reach the button.
    for (const Linker::CarRoot& car : scene.linker->carInfo) {
        // Reaches the cars that are in carInfo by now, so that list must be filled before the
        // doors are added.
        car.carEnterExit->OnCarEnter += [door] {
            if (!door->IsOpen()) door->OpenAutoDoor();
        };
    }
}

// A striped boom across the way out, and an unseen wall over it.
Ref<Object> AddBlocker(const Object& volume) {
    const Vec3 size = volume.WorldScale();
    const Ref<Object> blocker = Object::Create("GarageBlocker");
    // The volume's position is its middle. Going down half its height puts the blocker's origin on
    // the floor, from where the heights below are measured.
    blocker->SetPose({volume.Position() - kUp * size.y / 2.f, volume.Rotation()});
    blocker->Add<BoxCollider>(size, kUp * size.y / 2.f)->blocksNavigation = false;

    ModelDraft draft;
    const Shaper pen(draft);
    // Two stripes to the metre: a 5 m opening gets 10 stripes of 0.5 m, with middles from -2.25 to
    // 2.25 m. A width that rounds to none draws nothing, and the loop is skipped.
    const int stripes = RoundToInt(size.x * 2);
    for (int i = 0; i < stripes; ++i) {
        const float x = ((float(i) + 0.5f) / float(stripes) - 0.5f) * size.x;
        for (const float y : {0.55f, 1.05f})
            pen.Box({x, y, 0}, {size.x / float(stripes), 0.2f, 0.05f},
                    i % 2 ? Palette::kRed : Palette::kChalk);
        // A post under every fifth stripe, starting with the first.
        if (i % 5 == 0) pen.Block({x, 0, 0}, {0.1f, 1.25f, 0.14f}, Palette::kIron, 0.02f);
    }
    blocker->Add<MeshRenderer>(draft.Finish());
    return blocker;
}

} // namespace

void AddDoors(const DayScene& scene) {
    const Object& wayOut = *scene.town->Require("GarageBlockerVolume");
    AddHouseDoors(scene);
    AddShutter(scene, wayOut.WorldScale().x);
    scene.tutorial->garageBlocker = AddBlocker(wayOut);
}
