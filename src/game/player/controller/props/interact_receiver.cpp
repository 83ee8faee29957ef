/*
 * Tags its object so that the player's aim can pick it, and passes uses and hovers on to
 * listeners. A use within 0.1 s of the last is dropped, not queued.
 */
#include "game/player/controller/props/interact_receiver.h"

#include "game/player/controller/game.h"

namespace Trekline::Extras {

void InteractReceiver::OnStart() { object->tag = Game::Tags::Interactable; }

void InteractReceiver::InteractRequest() {
    if (!Enabled() || Time::Now() < nextInteractTime_) return;
    nextInteractTime_ = Time::Now() + interactDelay;
    Send(funcInteractName);
}

void InteractReceiver::HoverRequest() {
    if (Enabled()) Send(funcHoverName);
}

void InteractReceiver::Send(Message message) const {
    // The object's own reference is viewed as a list of one, so both cases share the loop.
    for (const Ref<Object>& target : self ? std::span(&object, 1) : std::span(interactiveObjects)) {
        if (target)
            target->ForEach<InteractListener>(
                [message](InteractListener& listener) { (listener.*message)(); });
    }
}

} // namespace Trekline::Extras
