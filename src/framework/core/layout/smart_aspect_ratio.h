#pragma once

#include "engine/scene/object.h"

namespace ZEB {

// Resizes the orthographic camera on its object, once, so that a screen of another shape shows about the
// width that was designed for.
class SmartAspectRatio final : public Component {
public:
    struct Aspect {
        int x, y;
        float type; // how much is corrected: 0 nothing, 1 half, 2 all
    };

    int defaultAspectX = 16, defaultAspectY = 9;
    // From the widest down; the first that the screen is as wide as counts.
    std::vector<Aspect> aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                   {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};

    static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect) {
        return size * defaultAspect / ((defaultAspect - aspect) * (1 - fraction * 0.5f) + aspect);
    }

    int ExecutionOrder() const override { return -50; }

private:
    void OnInit() override;
};

} // namespace ZEB
