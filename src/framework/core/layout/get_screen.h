#pragma once

#include "engine/render/camera.h"

// Where the edges of the screen lie in the world, for an orthographic camera that looks along z.
namespace ZEB::GetScreen {

// The main camera, else one named "Main Camera", else any.
inline Ref<Camera> FindCamera() {
    if (const Ref<Camera> tagged = Camera::Main()) return tagged;
    for (Camera* camera : Camera::AllRunning()) {
        if (camera->object->name == "Main Camera") return camera;
    }
    return Camera::AllRunning().empty() ? nullptr : Camera::AllRunning().front();
}

inline Vec3 ScreenToWorldPoint(Vec3 point) { return FindCamera()->ScreenToWorld(point); }
inline Vec2 WorldToScreenPoint(Vec3 point) { return FindCamera()->WorldToScreen(point); }

inline Vec3 MaxWorld(const Camera& cam) {
    return cam.object->Position() + Vec3(cam.Aspect(), 1, 0) * cam.orthographicSize;
}
inline Vec3 MinWorld(const Camera& cam) { return 2.f * cam.object->Position() - MaxWorld(cam); }

inline float left() { return MinWorld(*FindCamera()).x; }
inline float right() { return MaxWorld(*FindCamera()).x; }
inline float bottom() { return MinWorld(*FindCamera()).y; }
inline float top() { return MaxWorld(*FindCamera()).y; }
inline float width() { return right() - left(); }
inline float height() { return top() - bottom(); }

} // namespace ZEB::GetScreen
