#pragma once

#include "engine/scene/instance.h"
#include "engine/scene/object.h"

// Components that hold a place in the scenes and have no behaviour beyond it.

class GameScoreManager final : public Component {};
class QuestController final : public Component {};
class FBManager final : public Component {};

// Lasts across scenes; the latest is the instance.
class GAManager final : public Component {
public:
    static Ref<GAManager>& instance() { return InstanceOf<GAManager>(); }

private:
    void OnInit() override {
        instance() = this;
        object->KeepAcrossScenes();
    }
};

// Lasts across scenes; a second one removes its object.
class PlatformManager final : public Component {
public:
    static Ref<PlatformManager>& instance() { return InstanceOf<PlatformManager>(); }

private:
    void OnInit() override {
        if (instance()) return object->Destroy();
        instance() = this;
        object->KeepAcrossScenes();
    }
};
