#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/physics/contacts.h"
#include "game/workshop/cars/root_element.h"

class DoorCar;
class RootCar;
class TuningCar;

// A project car's table of parts and of the ghosts that show where they go. A part is named by its object's
// name; a name that is not in the table does nothing.
class CarConstructor final : public Component {
public:
    struct ConstructorData {
        Ref<RootElement> detailCar;
    };

    using Ghosts = std::vector<Ref<RootElement>>;

    // These four run side by side. The ready poses, under `detailsParent`, are where the loose wheels lie.
    std::vector<ConstructorData> constructorData;
    // Held by reference, as two cars may share one list.
    std::shared_ptr<Ghosts> detailsDuplicate = std::make_shared<Ghosts>();
    std::vector<Vec3> posDataDetailReady;
    std::vector<Quat> rotDataDetailReady;

    Ref<Object> detailsParent;
    MaterialPtr testMaterial; // the ghosts'
    Ref<TuningCar> tuningCar;
    Ref<DoorCar> driverDoor;
    Ref<RootCar> carRoot;
    Ref<RootElement> tunedRootElement; // the variant that is being fitted

    Ref<Object> leftDoorIcon, rightDoorIcon, leftDoorRearIcon, rightDoorRearIcon, hoodIcon, trunkIcon;
    std::vector<Ref<Object>> hoodTuningIcons;

    void SetupCurrentDetail(std::string_view nameDetail);
    void ShowCurrentDetail(std::string_view nameDetail);
    void OffShowCurrentDetail(std::string_view nameDetail);
    // The middle of the part's ghost.
    Vec3 PosDetail(std::string_view nameDetail) const;
    Vec3 RevertPosLocal(std::string_view nameDetail) const;
    Quat RevertRotLocal(std::string_view nameDetail) const;

    // An icon that has left the car with its part is left alone.
    void StatusDoorLeft(bool status) { ShowIcons({leftDoorIcon, leftDoorRearIcon}, status); }
    void StatusDoorRight(bool status) { ShowIcons({rightDoorIcon, rightDoorRearIcon}, status); }
    void StatusTrunk(bool status) { ShowIcons({trunkIcon}, status); }
    void StatusHood(bool status);
    void OffAllIcons();

    void CloseDoor();
    // Puts every loosened part back in its place.
    void RepairCar();
    // Takes the dents out of that one mesh; a part that hangs loose stays so, as putting it back is paid for.
    void RepairDetail(MeshRenderer& mesh);

private:
    void OnInit() override;
    void OnStart() override;

    std::optional<std::size_t> FirstRow(std::string_view name) const;
    std::optional<std::size_t> LastRow(std::string_view name) const;
    void ShowIcons(const std::vector<Ref<Object>>& icons, bool shown);
};

// A zone by a project car that shows some of its icons while the player stands in it.
class TriggerActivator final : public Component, public TriggerListener {
public:
    Ref<CarConstructor> carConstructor;
    bool doorLeft = false, doorRight = false, trunk = false, hood = false;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override { Show(other, true); }
    void OnTriggerExit(Collider& other) override { Show(other, false); }
    void Show(const Collider& other, bool shown);
};
