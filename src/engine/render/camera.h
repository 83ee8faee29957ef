#pragma once

#include "engine/graphics/texture.h"
#include "engine/scene/enrolled.h"
#include "engine/scene/object.h"

// Looks along its object's forward. Of those without a target, the one of the highest order fills the screen.
class Camera final : public Enrolled<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    float fieldOfView = 60; // degrees, from bottom to top
    // On a screen narrower than this width to height, the view keeps the width that it has at this one, and
    // grows in height instead. 0 keeps the height on every screen.
    float narrowestAspect = 0;
    bool orthographic = false;
    float orthographicSize = 5; // half the height of the view
    float nearPlane = 0.1f, farPlane = 600;
    int order = 0;
    std::uint32_t layers = ~0u;
    Color background = kBlack; // where there is no sky
    TexturePtr target;         // drawn into instead of the screen, in every frame

    // The running camera whose object has kMainTag.
    static Ref<Camera> Main();
    static Ref<Camera> OnScreen();
    // Raised with true before a camera draws, and with false after.
    static Event<const Camera&, bool>& Drawing() { return Global<Event<const Camera&, bool>>(); }

    Int2 ViewSize() const;
    float Aspect() const { return static_cast<float>(ViewSize().x) / static_cast<float>(ViewSize().y); }
    // Degrees from bottom to top, as it is drawn on this screen.
    float VerticalView() const;
    Mat4 ViewMatrix() const;
    Mat4 Projection() const;

    // On the screen, x and y are pixels and z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Ray ScreenRay(Vec2 point) const;

private:
    Vec2 HalfView(float distance) const;
};
