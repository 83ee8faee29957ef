#pragma once

#include "content/screens/money_counter.h"
#include "content/workshop/gameplay.h"
#include "game/core/hud/ui_manager.h"
#include "game/workshop/dealership/showroom.h"

// What the screens of the dealership, the garage and the parts shop have in common.

inline constexpr float kShowroomListWidth = 340;

// The camera of the screen, and the two places between which it glides.
void AddShowroomCameras(Showroom& room, const Pose& view);
// Aimed left of what stands on `spot`, which then stands in the middle of what the list leaves free.
Pose ShowroomViewOf(const Object& spot, Vec3 eye, float above = 0.6f);

// The list on the panel `side` on the left, the balance and a way out, and a bar between two arrows whose
// Part("Actions") is for the buttons of the screen.
template <class Room>
Pane AddShowroomScreen(const DayScene& scene, Ref<Room> room, std::string name, std::string_view titleKey,
                       std::string side = "Cars") {
    const Pane screen = Pane(scene.ui->object).Group(std::move(name)).Stretch().Fading().CoversPlay();
    const Pane list = Panel(screen, std::move(side)).Pin(At::kLeft).Size({kShowroomListWidth, 660}).Column();
    list.Title(titleKey);
    room->scroll = list.ScrollList("List");
    AddMoneyCounter(screen, "Money").Shift({-88, -8});
    screen.RoundButton("ExitButton", "close").Pin(At::kTopRight).OnClick({room, &Room::ExitShop}).GoesBack();

    const Pane bar = screen.Group("Bar").Pin(At::kBottom).Shift({kShowroomListWidth / 2, 0}).Row();
    bar.RoundButton("PreviousButton", "chevron-left").OnClick({room, &Room::BeforeCar});
    bar.Group("Actions").Row();
    bar.RoundButton("NextButton", "chevron-right").OnClick({room, &Room::NextCar});
    return screen;
}

// The question before a purchase: a dim over the screen and a panel with the price, both inactive at first.
// Its Part("Price") is for the sum.
Pane AddShowroomConfirmation(const Pane& screen, Ref<CanvasGroup>& dim, Action cancel, Action confirm);
