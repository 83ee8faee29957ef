#pragma once

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace ZEB::Utility {

// Marks an object that should no longer be used: it complains and switches the object off.
class ObsoletedPrefabComponent final : public Component {
public:
    std::string comment;

private:
    void OnStart() override {
        Log::Error("Game object {} on scene {} are obsoleted: {}", object->name, World::ActiveScene()->Name(),
                   comment);
        object->SetActive(false);
    }
};

// Destroys its object some time after an event that Begin is bound to.
class DestroyWithDelay final : public Component {
public:
    float seconds = 3;

    void Begin() { object->DestroyAfter(seconds); }
};

} // namespace ZEB::Utility
