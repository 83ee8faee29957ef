#pragma once

#include "engine/physics/contacts.h"
#include "engine/ui/label.h"

// A zone on the floor where the player buys something for good. It goes away once that is bought.
class PayTrigger final : public Component, public TriggerListener {
public:
    std::string key; // of its description; with `id`, of the purchase in the save
    int id = 0;
    int price = 0;
    bool botOpen = false; // An earlier purchase comes back a second after the start, and not at once.

    Ref<Object> visual, target; // its own look, and what is bought
    Ref<Label> priceText, infoBuildText;
    Event<> completeEvent;

    void OnVisualDelay();
    // The player has confirmed.
    void ActivateTrigger();
    // With `init` it is an earlier purchase, and costs nothing.
    Routine Activate(bool init, float time);

private:
    void OnInit() override;
    void OnEnable() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::string SaveKey() const { return fmt::format("{}{}", key, id); }
    bool Affordable() const;

    RoutineHandle purchase_;
    bool activated_ = false;
};
