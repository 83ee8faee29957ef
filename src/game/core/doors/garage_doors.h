#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

class Animator;

// A door that opens when the player walks into the trigger on its object, and starts open ever after.
class GarageDoors final : public Component, public TriggerListener {
public:
    int doorIndex = 0; // its own among all doors
    bool isTutorial = false;
    Ref<Collider> triggerCollider;
    Ref<Object> triggerZone; // an optional mark on the floor
    AudioClipPtr audioEffect;

    // It plays the clips "Open" and "Close" of this if it has one, and else moves its leaf to this local
    // pose.
    Ref<Animator> animDoor;
    Ref<Object> target;
    Ref<Collider> targetCollider;
    Vec3 posDataOpen, rotDataOpen;

    Event<> OnAutoOpenDoor, OnCloused;

    bool IsOpen() const { return open_; }
    // In this run or an earlier one.
    bool WasOpened() const;

    void Open();
    void Close();
    void StatusDoor();
    void OpenAutoDoor();
    void PlaySound();

private:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    std::string PrefKey() const { return fmt::format("OpenDoor{}", doorIndex); }
    void Swing(bool open);

    Pose closed_;
    bool open_ = false;
};

namespace Game {

// A shutter that the action button works from the trigger on its object. Closed, it shows an ad board.
class ShealdDoor final : public Component, public TriggerListener {
public:
    Ref<Animator> anim; // with the boolean "IsOpen"
    Ref<GarageDoors> door;
    Ref<Object> doorGadsme;

    void StatusDoor();
    void HideIcon();
    void OpenDoor() { Show(true); }
    void ClouseDoor() { Show(false); }

private:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Listen(bool on);
    void Show(bool open);
};

} // namespace Game

// The last two play the clips "Open" and "Close" of the animator on their object, for anything in their
// trigger.

// Opens once, by the E key while anything is in its trigger, or by the HUD's action button, which it offers
// while the player is there: so also with a tap on a touch screen.
class GarageDoor final : public Component, public TriggerListener {
public:
    Ref<Object> MessageUI;
    bool opened = false, allowOpen = false;

    void Open();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OfferButton(bool offered);

    bool offersButton_ = false;
};

// Opens at every entry and closes at every exit.
class GarageDoor2 final : public Component, public TriggerListener {
public:
    bool opened = false;

private:
    void OnTriggerEnter(Collider&) override { Swing(true); }
    void OnTriggerExit(Collider&) override { Swing(false); }
    void Swing(bool open);
};
