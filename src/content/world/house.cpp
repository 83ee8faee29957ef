/*
 * Builds a house of three rooms in a row along x: bedroom, living room and hallway. BuildHouse
 * raises the outer shell first, then sets a door at each entry of kDoorways, with a partition at
 * those between rooms. Each room is furnished from the middle of its own floor, so the room
 * centres, the partitions and the openings in the hall have to agree.
 */
#include "content/world/pieces/buildings.h"
#include "content/world/pieces/furniture.h"
#include "content/world/pieces/hall.h"
#include "content/world/pieces/plants.h"
#include "content/world/pieces/workshop_props.h"
#include "content/world/places.h"

using namespace Palette;

namespace {

constexpr Vec3 kSize{17, 3, 9};
constexpr float kSideWall = kSize.z / 2 - kWallThickness; // z of its inner face
constexpr Vec2 kDoorway{1.5f, 2.25f}, kWindow{1.8f, 1.3f};
// The first two divide the rooms and the last lies in the right wall. Rooms run from -8.5 to -3,
// to 4.5 and to 8.5, which gives the middles -5.75, 0.75 and 6.5 used below.
constexpr float kDoorways[] = {-3, 4.5f, kSize.x / 2}; // x
constexpr WallLook kLook{.outside = kCream,
                         .plinth = kBrick,
                         .trim = kChalk,
                         .inside = kCream,
                         .dado = kSage,
                         .dadoHeight = 0.85f};

// The way through is along z.
void TutorialDoor(const Site& doorway, int number) {
    doorway.Anchor(Numbered("TutorialDoorway", number));
    // The origin of the moving part lies at the edge of the opening and the leaf extends from
    // there towards -x, so turning the part swings the door instead of spinning it about its
    // middle. The anchor above stays outside it and does not move.
    const Site door =
        doorway.At({kDoorway.x / 2 - 0.05f, 0, 0}).Group("Hinge").Moving(Numbered("TutorialDoor", number));
    const Vec3 size(kDoorway.x - 0.1f, kDoorway.y - 0.06f, 0.06f), foot(-size.x / 2, 0, 0);
    door.SolidBlock(foot, size, kTeal, 0.01f);
    for (const float yaw : {0.f, 180.f}) {
        for (const float y : {0.58f, 1.58f})
            door.Near().At(foot, yaw).Box({0, y, -0.03f}, {size.x - 0.4f, 0.78f, 0.03f}, kTeal.Shaded(1.15f),
                                          0.014f);
    }
    // The handle sits near the free edge, at x -1.24 on a leaf of 1.4. It is 0.18 deep against
    // 0.06 for the leaf, so one box shows on both faces.
    door.Near().Box({0.16f - size.x, 1.08f, 0}, {0.16f, 0.04f, 0.18f}, kSafetyYellow, 0.01f);
}

// Two walls back to back, so that each room sees an inner face.
void Partition(const Site& site) {
    // The outer faces meet in the middle of the partition, where nobody sees them, hence the clear
    // colour.
    WallLook look = kLook;
    look.outside = kClear;
    for (const float yaw : {0.f, 180.f})
        BuildWall(site.At({}, yaw).At({0, 0, -kWallThickness / 2}), {2 * kSideWall, kSize.y}, look,
                  {{0, kDoorway}});
}

void Bedroom(const Site& room) {
    // Faces +x, towards the first tutorial door.
    room.Anchor("PlayerStart", {-1.4f, 0, 0}, 90);
    Bed(room.At({0.6f, 0, kSideWall - 1.1f}));
    Sideboard(room.At({-0.9f, 0, kSideWall - 0.3f}), 0.6f);
    Wardrobe(room.At({2.3f, 0, -2.6f}, 90), "Wardrobe");
    Rug(room.At({0.3f, 0, 0}), {3, 2.2f}, kMist);
    PotPlant(room.At({2.1f, 0, 1.5f}));
    CarPrint(room.At({2.62f, 1.75f, 2.5f}, 90), kRed);
    CeilingLight(room.At({0, kSize.y, 0}));
}

void LivingRoom(const Site& room) {
    Sofa(room.At({0, 0, kSideWall - 0.55f}));
    Table(room.At({0, 0, 2.2f}), {1.3f, 0.42f, 0.7f});
    Rug(room.At({0, 0, 2.1f}), {3.4f, 2.2f}, kPeach);
    FloorLamp(room.At({1.9f, 0, kSideWall - 0.5f}));
    Bookcase(room.At({3.42f, 0, 2.5f}, 90));
    Kitchen(room.At({1.2f, 0, 0.35f - kSideWall}, 180));
    Table(room.At({-1.9f, 0, -2.4f}), {1.3f, 0.76f, 1});
    // Turning about the table's middle before stepping out 0.8 puts a chair at either end, so this
    // spot must match the table's.
    for (const float yaw : {90.f, 270.f}) Chair(room.At({-1.9f, 0, -2.4f}, yaw).At({0, 0, 0.8f}));
    CarPrint(room.At({3.62f, 1.75f, -2}, 90), kBlue);
    PotPlant(room.At({-2.9f, 0, 3.6f}));
    CeilingLight(room.At({0, kSize.y, 0}));
}

void Hallway(const Site& room) {
    Lockers(room.At({1.45f, 0, 2.4f}, 90), 3, kBlue);
    Sideboard(room.At({1.45f, 0, -2.2f}, 90), 1.4f);
    CarPrint(room.At({1.75f, 1.75f, -2.2f}, 90), kOrange);
    Rug(room, {2.6f, 1.3f}, kBrick);
    // The inner side of the door that BuildHouse draws at the same x. The front wall has no
    // opening here, so the two are only pictures on its faces.
    FrontDoor(room.At({0, 0, -kSideWall}, 180), kRed);
    CeilingLight(room.At({0, kSize.y, 0}));
}

} // namespace

void BuildHouse(const Site& town) {
    const Site site = town.At({-32.5f, 0, -34}).Group("House");
    BuildHall(site, {.size = kSize,
                     .look = kLook,
                     .front = {{-5.6f, kWindow, 1}, {-1.1f, kWindow, 1}},
                     .right = {{0, kDoorway}},
                     .back = {{-6.4f, kWindow, 1}, {-0.8f, kWindow, 1}, {5.2f, kWindow, 1}},
                     .left = {{0, kWindow, 1}},
                     .floor = Surface::Wood});
    // Narrower by 0.5 and shifted by half of that, the roof spans x -8.5 to 8 and stops short of
    // the right wall only. Its foot at 3.25 meets the top of the trims below at 3.26.
    GableRoof(site.Roof().At({-0.25f, 0, 0}), kSize - Vec3(0.5f, -0.25f, 0), 2.4f, kTerracotta, kCream);
    site.Shell().Box({0, kSize.y + 0.13f, -kSize.z / 2}, {kSize.x, 0.26f, 0.1f}, kChalk);
    site.Shell().Box({0, kSize.y + 0.13f, kSize.z / 2}, {kSize.x, 0.26f, 0.1f}, kChalk);
    site.Shell().Box({-kSize.x / 2, kSize.y + 0.13f, 0}, {0.1f, 0.26f, kSize.z}, kChalk);
    site.Roof().Block({-4, kSize.y + 1.6f, 1}, {0.8f, 1.9f, 0.7f}, kBrick, 0.05f);
    FrontDoor(site.At({6.5f, 0, -kSize.z / 2}), kRed);
    site.Pave(Surface::Gravel, {{5.7f, -8}, {7.3f, -kSize.z / 2}});
    for (const float x : {-5.6f, -1.1f}) FlowerBed(site.At({x, 0, -5.2f}), {2.6f, 0.9f});
    site.Volume("HouseVolume", {}, kSize);

    const Site inside = site.Separate("Rooms");
    for (int i = 0; i < std::ssize(kDoorways); ++i) {
        // Turned so that the way through, local z, runs along the house.
        const Site doorway = inside.At({kDoorways[i], 0, 0}, 90);
        // The last doorway needs no partition, as BuildHall has already opened the right wall
        // there.
        if (i + 1 < std::ssize(kDoorways)) Partition(doorway);
        TutorialDoor(doorway, i);
    }
    Bedroom(inside.At({-5.75f, 0, 0}));
    LivingRoom(inside.At({0.75f, 0, 0}));
    Hallway(inside.At({6.5f, 0, 0}));
}
