#pragma once

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// Tells whether a car or a main part of one stands in the trigger on its object.
class OverlapBox final : public Component, public TriggerListener {
public:
    std::vector<Ref<Object>> objectsEnter; // once for each collider

    // What is destroyed inside counts until DeleteNull.
    bool Cast() const { return !objectsEnter.empty(); }
    void DeleteNull() { std::erase(objectsEnter, nullptr); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
