#pragma once

#include "engine/scene/world.h"
#include "game/core/linker.h"
#include "game/core/utilities/look_at.h"

// A LookAt that turns only in a scene with a Linker.
class LookAtCamera final : public LookAt {
public:
    void OnInit() override {
        LookAt::OnInit();
        _linker = World::Find<Linker>();
    }
    void OnFrame() override {
        if (_linker) LookAt::OnFrame();
    }

private:
    Ref<Linker> _linker;
};
