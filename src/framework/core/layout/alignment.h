#pragma once

#include "engine/render/camera.h"

namespace ZEB {

enum class vAlignment { none, top, center, bottom, centerRelative };
enum class hAlignment { none, left, center, right, centerRelative };

// The base of the components that put their object at an edge of the view, once.
class ScreenAlignment : public Component {
public:
    bool awakeApply = true; // else in the start step
    vAlignment vAlign = vAlignment::none;
    hAlignment hAlign = hAlignment::none;
    float xOffset = 0, yOffset = 0; // m; for `centerRelative`, fractions of half the view

    virtual void SetAlignment() = 0;
    // The offsets that would put an object there, against the whole view.
    static Vec2 CalculateOffsetForPosition(Vec3 position, const Camera& mainCamera, hAlignment horizontal,
                                           vAlignment vertical);

protected:
    static Vec3 PositionIn(const Rect& view, Vec3 current, hAlignment horizontal, vAlignment vertical,
                           Vec2 offset);

private:
    void OnInit() override;
    void OnStart() override;
};

class Alignment final : public ScreenAlignment {
public:
    bool relative = false; // `centerRelative` on both axes, whatever they say

    void SetAlignment() override;
    static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset);
    // Takes the object's present place as its relative offsets.
    void GetRelativePosition();
};

namespace Utility {

class SafeAreaAlignment final : public ScreenAlignment {
public:
    bool relativeSafeArea = true;

    void SetAlignment() override;
    static Vec3 CalculatePosition(Vec3 current, const Camera& mainCamera, hAlignment horizontal,
                                  vAlignment vertical, float xOffset, float yOffset, bool relativeSafeArea);
};

} // namespace Utility
} // namespace ZEB
