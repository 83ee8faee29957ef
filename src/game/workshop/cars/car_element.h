#pragma once

#include "engine/animation/tween.h"
#include "game/workshop/cars/root_element.h"

class CarConstructor;
class Outline;
class ParticleEmitter;

// A body part of a project car: it lies about, is carried, or sits on the car, and remembers the last.
class CarElement final : public Component {
public:
    int id = 0; // its car's
    bool automaticInstalled = false;
    bool isCanDetachDetal = true;
    std::vector<Ref<Object>> boundObjects; // go under it, and show, when it is fitted
    Ref<ParticleEmitter> helperParticle;

    // While that one is on the car, this one cannot be taken off.
    bool IsNeedCheackConnectedDetal = false;
    Ref<CarElement> connectedDetal;

    Vec3 attachOffset, attachRot; // in the hand

    bool wheel = false;
    bool distanceCheck = false; // Standing near its ghost fits it; for places that cannot be looked at.
    bool mirrorX = false;
    bool ignoreCollider = false; // It stays a trigger on the car.
    bool detachable = false;     // Impacts loosen it.
    bool tuningElement = false;  // one of several for its slot
    bool hood = false, frontBumper = false, rearBumper = false, threshold = false;

    bool installed = false;
    Ref<RootElement> rootElement;
    Ref<CarConstructor> constructorCar;
    Event<> OnAttach, OnDetach;

    bool IsCanDetachable() const { return isCanDetachDetal; }

    // Puts it on the car.
    void Setup();
    // Has the player take it, off the car if need be.
    void ActionElement();
    // Its own share in being taken and dropped.
    void TakeDetailCar();
    void DropDetailCar(Vec3 force, const Object& dromPositon);
    void ShowIcon();
    void OnMouseEnterDetail();

    void DetachDetail();
    void DeleteJoint();
    void SetupRigidbody();
    void SaveInfo();
    void DeleteSaveInfo();
    void ShowBoundDetails();

private:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;

    std::string SaveKey() const;
    bool CanBeTaken() const;
    void SetupWheelPos();
    void AddLooseningJoint();
    void Uninstall();
    void Advertise(bool on);
    void SetExtrasSolid(bool solid);

    Ref<Outline> outline_;
    Tween timeTween_;
};
