#pragma once

#include "engine/scene/object.h"

class MeshRenderer;

// The name label over a loose part, which the hints show and hide. It keeps over the part's top however the
// part lies or has been dropped, since it hangs from the part and would otherwise turn with it.
class HintHelper final : public Component {
public:
    Ref<MeshRenderer> part;
    float gap = 0.25f; // m over the part's top

private:
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }
    void Follow();
};
