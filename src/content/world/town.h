#pragma once

#include "engine/scene/object.h"

// Builds the place that the game is played in, with its light and colliders, and returns its root. It holds
// no rules: those go on the anchors below, which are found by `town->Require(name)`. An anchor lies on the
// floor (or the table) and faces the way that whatever stands on it should; N counts from 0. One marked * has
// a model and colliders of its own, so it can be moved or hidden. A "Volume" is centred on the space that it
// means and scaled to its size, so a trigger box of size 1 on it fills that space.
//
// House       PlayerStart; TutorialDoorN* (3, in walking order; hinged at the origin, open at a local yaw of
//             90); TutorialDoorwayN (3, the middle of each doorway); Wardrobe, at the foot of its doors, with
//             LeftDoor* and RightDoor* (see furniture.h); HouseVolume
// Workshop    ProjectCarN (2), each with PartSpotN (18) under it; SprayCanSpot; WrenchSpot; InventoryZone;
//             Shutter* (closed; opens by rising kShutterHeight) with ShutterBoard under it; ShutterZone;
//             GarageBlockerVolume; WorkshopVolume
// Yard        YardCentre; GarageZone; GarageSpawn
// Factory     LineN (3); LoaderHome; LoaderPayPoint; LoaderPickUp; SellerHome; SellerPayPoint; FactoryVolume
//   LineN     PayPoint; Equipment*, and under that: StationN and StationBotN (4: engine, gearbox, body,
//             wheels; the belt runs along z); MetalSource; MicrochipsSource; EngineSource; GearboxSource;
//             WheelSource; WeldingZone; StockZone; StockBoard; MetalShelfN and MicrochipsShelfN (10 each);
//             UpgradeZone; WarningBoard; ParkingSlotN* (8)
// Dealership  DealershipZone; Turntable*; DealershipCamera; DealershipSpawn; DealershipExit; DealershipDoors;
//             DealershipVolume
// Parts shop  PartsShopZone; PartsStand; PartsShopCamera; PartsShopDoors; PartsShopVolume
//   ...Doors  in the middle of the doorway's floor on the inside, with LeftLeaf* and RightLeaf* under it
//             (see sliding_doors.h)
// Tuning bay  TuningZone; TuningSpot; TuningCamera; TuningExit; TuningVolume
// Drift lot   DriftLotCentre
// Streets     TaxiPickUpN and TaxiDropOffN (8 each, on the road), each with Passenger under it on the
//             pavement; TeleportSlotN (8); BillboardN (6, the middle of a kBillboardSize face that is read
//             along its forward); the lanes are in road_plan.h
// Quay        WaterVolume; LadderVolume (climbed along its forward); LiftPlatform* (rises kLiftTravel);
//             LiftSwitch*; DivingDeck; JumpPad; QuayTeleportN (2), each with Exit under it
Ref<Object> BuildTown();

inline constexpr float kShutterHeight = 3.4f;
inline constexpr float kLiftTravel = 4;
inline constexpr Vec2 kBillboardSize{8, 4.5f};
