/*
 * Flies a paid reward to the money counter, then has the game controller show the balance and
 * removes the label.
 */
#include "game/core/hud/money_fly.h"

#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"

void MoneyFly::OnStart() {
    constexpr float kFlight = 1; // seconds
    text->SetText(fmt::format("+ <color=green> {}$</color>", moneyCount));
    // Lays the canvas out first, so that the boxes measured below are in place.
    object->GetInParents<Canvas>()->Arrange();
    const Ref<UiRect> own = object->Get<UiRect>();
    const Vec2 way = own->ScreenToLocal(Linker::instance()->uiManager->moneyText->Box().OnScreen().Center());
    Tweens::Field(own, &UiRect::position, own->position + way, kFlight).OnComplete({this, &MoneyFly::Land});
}

void MoneyFly::Land() {
    Linker::instance()->gameController->MoneyArrived();
    object->Destroy();
}
