/*
 * Holds what the dealership and the garage share: taking the view from the player and giving it
 * back, teleporting, scrolling and the confirmation panel. TakeView and ReturnView both go through
 * ShowPlay, which switches the play UI, cameras, controls and banner together. RestingZone at the
 * end is a trigger that acts once the player has stopped inside it.
 */
#include "game/workshop/dealership/showroom.h"

#include "engine/animation/tween.h"
#include "game/core/game_controller.h"
#include "game/core/hud/panel_fade.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/movement/player_movement.h"
#include "game/player/controller/player.h"
#include "game/player/player_root.h"

namespace {

constexpr float kCutTime = 0.2f;      // seconds
constexpr float kBodyMiddle = 0.95f;  // m above the feet
constexpr float kRestingSpeed = 0.1f; // m/s

Trekline::Player& ThePlayer() { return *Linker::instance()->playerRoot->player; }

} // namespace

void Showroom::TakeView(Action arrived) {
    // Placed before the cameras switch, so that the move starts from what the player was seeing.
    transferCamera->SetPose(ThePlayer().smoothLook->object->WorldPose());
    ShowPlay(false);
    glide_ = StartRoutine(GlideIn(std::move(arrived)));
}

Routine Showroom::GlideIn(Action arrived) {
    co_await Seconds(kCutTime);
    transferCamera->SetActive(false);
    mainCamera->SetActive(true);
    arrived();
}

void Showroom::ReturnView() {
    // Leaving within the cut time would otherwise turn the main camera on and run the arrival step
    // after closing.
    glide_.Stop();
    ShowPlay(true);
    const Ref<UiManager> ui = Linker::instance()->uiManager;
    ui->DimmedOn();
    CallAfter(kDarkTime, {ui, &UiManager::DimmedOff});
}

void Showroom::ShowPlay(bool shown) {
    _opened = !shown;
    const Linker& linker = *Linker::instance();
    for (const Ref<Object>& each :
         {linker.uiManager->playPanel, linker.uiManager->minimap, ThePlayer().smoothLook->object})
        ShowIfPresent(each, shown);
    // A finished tutorial has put its marker away for good.
    if (const Ref<Object> marker = linker.pointTutorial) {
        // Remembered on hiding, so that a marker that was off before does not come back on. A
        // second hiding in a row would overwrite this with false, so openers ask Opened() first.
        if (!shown) markerShown_ = marker->ActiveSelf();
        marker->SetActive(shown && markerShown_);
    }
    cameraBrain->SetActive(!shown);
    transferCamera->SetActive(!shown);
    // Off in both directions: on opening, GlideIn turns it on later.
    mainCamera->SetActive(false);
    ThePlayer().StatusCanvas(shown);
    Trekline::Player::SetControl(shown); // Keys would walk on unseen.
    if (shown) linker.gameController->ShowBanner();
    else linker.gameController->HideBanner();
}

void Showroom::TeleportPlayer(Ref<Object> place, Action arrived) {
    CallAfter(kDarkTime, [place, arrived] {
        ThePlayer().Teleport(place->Position() + kUp * kBodyMiddle, place->Rotation());
        arrived();
    });
}

void Showroom::SnapScroll(const Object& row) {
    constexpr float kLowerPart =
        0.4f; // Rows down there are scrolled one further, so that the last shows whole.
    // The layout has to be up to date before the range is read, as rows may have just been added.
    scroll->object->GetInParents<Canvas>()->Arrange();
    const auto rows = static_cast<float>(row.Parent()->Children().size());
    float fromBottom = 1 - static_cast<float>(row.SiblingIndex()) / rows;
    if (fromBottom < kLowerPart) fromBottom -= 1 / rows;
    // With 10 rows, row 4 is 0.6 from the bottom and scrolls to 0.4 of the range. Row 9 is at 0.1,
    // goes one further to 0, and scrolls to the end.
    scroll->SetOffset((1 - fromBottom) * scroll->Range());
}

void Showroom::ShowConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel) {
    dim->object->SetActive(true);
    // Set to hidden first, so that the fade starts from nothing.
    SnapPanel(dim, false);
    FadePanel(dim, true, kDimmerFade);
    GrowPanel(panel);
}

void Showroom::HideConfirmation(Ref<CanvasGroup> dim, Ref<Object> panel) {
    dim->object->SetActive(false);
    panel->SetActive(false);
}

void RestingZone::OnTriggerStay(Collider& other) {
    // Stay is reported again and again, so the flag limits Arrive to one call per visit.
    if (_entered || !IsPlayer(other)) return;
    const PlayerRoot& player = *Linker::instance()->playerRoot;
    if (player.inCar || glm::length(player.playerMovement->velocity) > kRestingSpeed) return;
    _entered = true;
    Arrive();
}

// The player's leaving arms the zone again; other colliders leave the flag as it is.
void RestingZone::OnTriggerExit(Collider& other) { _entered &= !IsPlayer(other); }
