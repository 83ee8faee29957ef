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

    // The arrows go round the list at both ends.
    void NextCar() { Select(_index + 1, false); }
    void BeforeCar() { Select(_index - 1, false); }
    // A tapped row is in sight already, so the list is not scrolled to it.
    void SelectCarUi(int index) { Select(index, true); }

protected:
    static constexpr float kDarkTime = 1; // seconds for which the screen is dark after closing

    // Makes the row `index` the current one and shows what it stands for.
    virtual void Select(int index, bool click) = 0;
    // Unmarks the current row and makes `index`, taken round the ends of the list, the current one. An empty
    // list has no row to go to, and gives false.
    template <class Row>
    bool MoveTo(const std::vector<Ref<Row>>& rows, int index) {
        const auto count = static_cast<int>(rows.size());
        if (count == 0) return false;
        rows.at(_index)->Deselect();
        _index = (index % count + count) % count;
        return true;
    }
    // Marks the current row, and scrolls to it unless it was tapped.
    template <class Row>
    void MarkRow(Row& row, bool click) {
        row.Select();
        if (!click) SnapScroll(*row.object);
    }

    // `arrived` runs when the view starts for `mainCamera`, unless the screen has closed by then.
    void TakeView(Action arrived);
    void ReturnView();
    // Once the screen is dark; `arrived` runs after that.
    void TeleportPlayer(Ref<Object> place, Action arrived);
    // The dim fades in and the panel grows from nothing; hiding them is at once.
    static void ShowConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel);
    static void HideConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel);

    int _index = 0; // the current row of the list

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
