#pragma once

#include "engine/scene/object.h"

// Keeps its object at the first of some viewpoints that is active, and glides over when that becomes another.
class GlidingCamera final : public Component {
public:
    std::vector<Ref<Object>> viewpoints;
    float glideTime = 0.65f; // seconds

private:
    void OnEnable() override { current_ = nullptr; }

    void OnAfterFrame() override {
        const auto wanted = std::ranges::find_if(viewpoints, [](Ref<Object> each) { return each->Active(); });
        if (wanted == viewpoints.end()) return;
        if (*wanted != current_) {
            from_ = object->WorldPose();
            progress_ = std::exchange(current_, *wanted) ? 0 : 1;
        }
        progress_ = Clamp01(progress_ + Time::Delta() / glideTime);
        const float share = glm::smoothstep(0.f, 1.f, progress_);
        object->SetPose({Lerp(from_.position, current_->Position(), share),
                         Slerp(from_.rotation, current_->Rotation(), share)});
    }

    Ref<Object> current_;
    Pose from_;
    float progress_ = 1;
};
