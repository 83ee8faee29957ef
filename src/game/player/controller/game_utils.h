#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"

class Animator;
class AudioSource;
class RigidBody;

// The controller's helpers for layers, chance, sounds, timed calls and geometry.
namespace Trekline::Utils::GameUtils {

inline constexpr float floatMinTolerance = 1e-10f;
inline constexpr double doubleMinTolerance = 9.99999943962493e-11;

// The highest layer in the mask; 31 for an empty one.
int ToLayer(std::uint32_t bitmask);
inline bool HasLayer(std::uint32_t layerMask, int layer) { return layerMask >> (layer & 31) & 1; }
inline bool HasLayer(const Object& object, std::uint32_t layerMask) {
    return HasLayer(layerMask, object.Layer());
}
inline bool IsLayer(std::uint32_t layerMask, int layer) { return HasLayer(layerMask, layer); }
inline bool IsLayer(const Object& object, int layer) { return object.Layer() == layer; }
void SetLayer(Object& object, int layer, bool includeChilds = false);

template <class T>
int RandomIndex(const std::vector<T>& list) {
    return ::Random().Int(0, static_cast<int>(list.size()));
}
// An empty list gives the default value.
template <class T>
T Random(const std::vector<T>& list) {
    return list.empty() ? T() : list[RandomIndex(list)];
}
inline float Random(Vec2 range) { return ::Random().Between(range.x, range.y); }
// The upper end is left out.
inline int Random(Int2 range) { return ::Random().Int(range.x, range.y); }

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[::Random().Int(i, count)]);
    return list;
}
template <class T>
std::vector<T> ShuffleCopy(std::vector<T> list) {
    Shuffle(list);
    return list;
}

// A missing source or clip plays nothing. Of several clips, one is picked.
void TryPlay(Ref<AudioSource> source, const AudioClipPtr& clip, float volume = 1);
void TryPlay(Ref<AudioSource> source, const std::vector<AudioClipPtr>& clips, float volume);
void TryPlay(Ref<AudioSource> source, const std::vector<AudioClipPtr>& clips, Vec2 volumeRange);

// These run as routines of `owner`, and do nothing without one.
RoutineHandle WaitAndCall(Ref<Component> owner, float time, Action callback);
RoutineHandle WaitForEndOfFrameAndCall(Ref<Component> owner, Action callback);
RoutineHandle WaitUntilAndCall(Ref<Component> owner, Callback<bool()> predicate, Action callback);
RoutineHandle WaitWhileAndCall(Ref<Component> owner, Callback<bool()> predicate, Action callback);
// The callback comes a frame after the volume is reached.
RoutineHandle SmoothVolume(Ref<Component> owner, Ref<AudioSource> source, float volume, float time,
                           Action callback = {});

bool HasParameter(Ref<Animator> animator, std::string_view paramName);
bool IsPlaying(const Animator& animator);
bool IsPlaying(const Animator& animator, std::string_view stateName);

inline bool IsZero(float value) { return std::abs(value) < floatMinTolerance; }
inline bool IsZero(Vec2 vector) { return LengthSquared(vector) < floatMinTolerance; }
inline bool IsZero(Vec3 vector) { return LengthSquared(vector) < floatMinTolerance; }
inline bool IsZero(Int2 vector) { return vector == Int2(0); }
inline bool IsZero(glm::ivec3 vector) { return vector == glm::ivec3(0); }

// Whole turns are taken off first.
inline float ClampAngle(float angle, float min, float max) {
    return Clamp(std::fmod(angle, 360.f), min, max);
}
// Where the two ends meet, beyond them is 1 and up to them 0.
inline float Clamp01MinMax(float min, float max, float value) {
    return value == min ? 0 : Clamp01((value - min) / (max - min));
}
inline float Remap(float input, float oldLow, float oldHigh, float newLow, float newHigh) {
    return Lerp(newLow, newHigh, InverseLerp(oldLow, oldHigh, input));
}
inline float EaseInOut(float time, float duration) { return (std::cos(kPi * time / duration) - 1) * -0.5f; }

// Along the chord that the point covers in this step, so that a rider of a turntable does not drift outwards.
Vec3 GetVelocityAtPoint(const RigidBody& body, Vec3 worldPoint);
Vec3 GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end);
Vec3 GetClosestPointOnRay(Vec3 point, Vec3 origin, Vec3 direction);
inline Vec3 GetPointOnLine(Vec3 start, Vec3 end, float t) { return start + (end - start) * t; }

void RotateAroundPivot(Object& object, Vec3 pivot, Vec3 axis, float angle);
// The pivot is in the parent's space.
void ScaleAround(Object& object, Vec3 pivot, Vec3 newScale);
void ScaleAroundLerp(Object& object, Vec3 pivot, Vec3 newScale, float t);

} // namespace Trekline::Utils::GameUtils

namespace Trekline {
namespace GameUtils = Utils::GameUtils;
}
