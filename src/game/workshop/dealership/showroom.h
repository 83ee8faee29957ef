#pragma once

#include "engine/physics/contacts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

// The base of a screen that takes the view and the HUD from the walking player to show things from a list.
class Showroom : public Component {
public:
    Ref<Object> cameraBrain;    // the camera that glides between the next two
    Ref<Object> transferCamera; // put where the player's eyes are
    Ref<Object> mainCamera;
    Ref<ScrollView> scroll;

    bool Opened() const { return _opened; }
    void SnapScroll(const Object& row);

protected:
    static constexpr float kDarkTime = 1; // seconds for which the screen is dark after closing

    // `arrived` runs when the view starts for `mainCamera`, unless the screen has closed by then.
    void TakeView(Action arrived);
    void ReturnView();
    // Once the screen is dark; `arrived` runs after that.
    void TeleportPlayer(Ref<Object> place, Action arrived);
    // The dim fades in and the panel grows from nothing; hiding them is at once.
    static void ShowConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel);
    static void HideConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel);

private:
    void ShowPlay(bool shown);
    Routine GlideIn(Action arrived);

    RoutineHandle glide_;
    bool _opened = false;
    bool markerShown_ = false; // The tutorial's marker was up when the screen opened.
};

// A zone that opens a screen when the player has come to rest in it on foot, once for each stay.
class RestingZone : public Component, public TriggerListener {
protected:
    virtual void Arrive() = 0;

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool _entered = false;
};
