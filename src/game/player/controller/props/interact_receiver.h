#pragma once

#include "engine/scene/object.h"

namespace Trekline::Extras {

// What a component implements to hear from an InteractReceiver.
class InteractListener {
public:
    virtual void Interact() {}
    // In every frame in which the player aims at it.
    virtual void Hover() {}

protected:
    ~InteractListener() = default;
};

// Makes its object something that the player can aim at and use, and passes that on.
class InteractReceiver final : public Component {
public:
    using Message = void (InteractListener::*)();
    static constexpr float interactDelay = 0.1f; // seconds between two uses

    Message funcInteractName = &InteractListener::Interact;
    Message funcHoverName = &InteractListener::Hover;
    bool self = true; // The messages go to this object, or else to the listed ones.
    std::vector<Ref<Object>> interactiveObjects;

    void InteractRequest();
    void HoverRequest();

    void OnStart() override;

private:
    void Send(Message message) const;

    float nextInteractTime_ = 0;
};

} // namespace Trekline::Extras
