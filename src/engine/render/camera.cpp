/*
 * Picks a camera by rule, and converts between world space, view space and screen pixels for one
 * camera. Projection, WorldToScreen and ScreenToWorld all take their angle from VerticalView, so
 * what is picked lines up with what is drawn. That angle depends on Aspect and so on ViewSize,
 * which follows the target or, without one, the display.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/device/display.h"

namespace {

template <class Accepts>
Ref<Camera> Highest(Accepts accepts) {
    Camera* best = nullptr;
    for (Camera* camera : Camera::AllRunning()) {
        // The comparison is strict, so of several with the same order the first one met wins. Null
        // comes back if none is accepted.
        if (accepts(*camera) && (!best || camera->order > best->order)) best = camera;
    }
    return best;
}

} // namespace

Ref<Camera> Camera::Main() {
    return Highest([](const Camera& camera) { return camera.object->tag == kMainTag; });
}

Ref<Camera> Camera::OnScreen() {
    return Highest([](const Camera& camera) { return !camera.target; });
}

Int2 Camera::ViewSize() const { return target ? target->Size() : Display::Get().size; }
Mat4 Camera::ViewMatrix() const {
    return glm::inverse(ComposeMatrix(object->Position(), object->Rotation()));
}

Mat4 Camera::Projection() const {
    if (!orthographic)
        return glm::perspective(VerticalView() * kRadiansPerDegree, Aspect(), nearPlane, farPlane);
    // An orthographic view is as wide at every depth, so the distance given here has no effect.
    const Vec2 half = HalfView(0);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec2 Camera::HalfView(float distance) const {
    return Vec2(Aspect(), 1) *
           (orthographic ? orthographicSize : distance * std::tan(VerticalView() * kRadiansPerDegree / 2));
}

// A view with no width, or of no size at all, has no aspect to widen by: it keeps its field of view.
float Camera::VerticalView() const {
    const float aspect = Aspect();
    if (!(aspect > 0) || aspect >= narrowestAspect) return fieldOfView;
    // The half width at narrowestAspect is held while the height grows. With a field of 60, a
    // narrowestAspect of 1.6 and an aspect of 0.8, the tangent goes from 0.577 to 1.155, and the
    // view opens to about 98 degrees.
    const float halfHeight = std::tan(fieldOfView * kRadiansPerDegree / 2) * narrowestAspect / aspect;
    return 2 * std::atan(halfHeight) / kRadiansPerDegree;
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = object->DirectionToLocal(point - object->Position());
    // A depth of exactly 0 would divide by zero in perspective. Behind a perspective camera z is
    // negative and x and y come out mirrored, so check z before using them.
    return {(Vec2(local) / HalfView(local.z == 0 ? 1e-6f : local.z) + 1.f) * 0.5f * Vec2(ViewSize()),
            local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    // Undoes WorldToScreen: pixel 0 becomes -1 and the full width 1, then both are scaled to the
    // view's half size at that depth.
    const Vec2 across = (Vec2(point) / Vec2(ViewSize()) * 2.f - 1.f) * HalfView(point.z);
    return object->Position() + object->DirectionToWorld({across, point.z});
}

Ray Camera::ScreenRay(Vec2 point) const {
    // Two depths under the same pixel give the direction, which suits both projections: the rays
    // spread in perspective and run parallel in orthographic. The 10 only sets the second depth.
    const Vec3 origin = ScreenToWorld({point, nearPlane});
    return {origin, Normalized(ScreenToWorld({point, nearPlane + 10}) - origin)};
}
