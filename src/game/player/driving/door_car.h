#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

class AudioSource;
class CarElement;
class CarEnterExit;

// A door or lid, beside its CarElement. It moves only while it is on the car, and finishes one turn before
// the next: a tap during a turn is refused, and what the car asks of it waits for the turn to end.
class DoorCar final : public Component {
public:
    bool doorCar = false; // a side door, which is closed when the player gets in
    Ref<Object> target;   // the hinge
    Vec3 openRot;
    AudioClipPtr openSound, closeSound;

    bool IsOpen() const { return opened_; }
    void DoorStatus() { Turn(!opened_); }
    // Also when it is closed already: the turn takes its second, and it is heard to shut.
    void CloseDoor() { TurnWhenFree(false); }
    // At once, or once the turn under way has ended; the last of these to come is the one that holds.
    void TurnWhenFree(bool open);
    // The part has just come loose. Away from its closed place it stays on the hinge until it is shut, so
    // that it hangs from there and not from wherever impacts found it.
    void Loosened();
    // Gives it the HUD's action button, and takes that back.
    void ActionDoorEnter() { OfferAction(true); }
    void ActionDoorExit() { OfferAction(false); }

private:
    void OnInit() override;
    void Turn(bool open);
    void EndTurn();
    void FollowHinge(bool follow);
    void Shut();
    void OfferAction(bool offered);

    Ref<CarElement> carElement_;
    Ref<AudioSource> audioSource_;
    bool opened_ = false, actionRunning_ = false;
    std::optional<bool> next_; // open, or closed, once the turn under way ends
};

// Something on a car that is tapped in the world: it works a door, lets the player in, or both.
class CarButton final : public Component {
public:
    bool dealerCar = false;
    Ref<DoorCar> door;
    Ref<CarEnterExit> carEnterExit;

    // Ignored where the screen has anything but the look pad at that point.
    void Clicked(Vec2 screenPoint);

private:
    void OnEnable() override;
};

// A zone beside a side door, where the player is given the HUD's action button for that door.
class DoorTrigger final : public Component, public TriggerListener {
public:
    Ref<DoorCar> door;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

// Shows a bought car's icons while the player is in its trigger.
class CarDealerTrigger final : public Component, public TriggerListener {
public:
    std::vector<Ref<Object>> icon;

private:
    void OnEnable() override;
    void OnDisable() override { Show(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider&) override { Show(false); }
    void Show(bool shown);
};
