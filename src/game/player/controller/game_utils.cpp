/*
 * Implements the helpers for layers, sounds, timed callbacks, velocities and geometry. The timed
 * calls each build a small routine and pass it to StartOn, which runs it on the owner or returns
 * an empty handle. The sound overloads narrow step by step, from a volume range to one volume and
 * from a list to one clip, and end in the one that checks for a missing source or clip.
 */
#include "game/player/controller/game_utils.h"

#include <bit>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"

namespace Trekline::Utils::GameUtils {
namespace {

// The arguments are taken by value so that they live in the coroutine's frame; references could
// dangle once the caller has returned.
Routine CallAfterWait(TimedWait wait, Action callback) {
    co_await wait;
    callback();
}

Routine CallOnceItIs(bool wanted, Callback<bool()> predicate, Action callback) {
    co_await Until([&] { return predicate() == wanted; });
    callback();
}

Routine FadeVolume(Ref<AudioSource> source, float volume, float time, Action callback) {
    const float start = source->volume;
    // The source is tested again after each wait, as it may be gone by then. The fade then stops
    // early, but the callback still runs.
    for (float elapsed = 0; elapsed < time && source;) {
        elapsed += Time::Delta();
        source->volume = Lerp(start, volume, elapsed / time);
        co_await NextFrame();
    }
    callback();
}

RoutineHandle StartOn(Ref<Component> owner, Routine routine) {
    return owner ? owner->StartRoutine(std::move(routine)) : RoutineHandle();
}

} // namespace

// For example, 12 is binary 1100, with a bit width of 4, which gives layer 3. Zero needs its own
// case, as the formula would give -1.
int ToLayer(std::uint32_t bitmask) { return bitmask == 0 ? 31 : std::bit_width(bitmask) - 1; }

void SetLayer(Object& object, int layer, bool includeChilds) {
    if (includeChilds) object.SetLayerWithChildren(layer);
    else object.SetLayer(layer);
}

void TryPlay(Ref<AudioSource> source, const AudioClipPtr& clip, float volume) {
    if (source && clip) source->PlayOnce(clip, volume);
}

void TryPlay(Ref<AudioSource> source, const std::vector<AudioClipPtr>& clips, float volume) {
    // An empty list yields a null clip, which the overload above ignores.
    TryPlay(source, Random(clips), volume);
}

void TryPlay(Ref<AudioSource> source, const std::vector<AudioClipPtr>& clips, Vec2 volumeRange) {
    TryPlay(source, clips, Random(volumeRange));
}

RoutineHandle WaitAndCall(Ref<Component> owner, float time, Action callback) {
    if (time > 0) return StartOn(owner, CallAfterWait(Seconds(time), std::move(callback)));
    // With no time to wait, the callback runs before this function returns, and the handle is
    // empty. Callers must not count on having the handle first.
    if (owner) callback();
    return {};
}

RoutineHandle WaitForEndOfFrameAndCall(Ref<Component> owner, Action callback) {
    return StartOn(owner, CallAfterWait(EndOfFrame(), std::move(callback)));
}

RoutineHandle WaitUntilAndCall(Ref<Component> owner, Callback<bool()> predicate, Action callback) {
    return StartOn(owner, CallOnceItIs(true, std::move(predicate), std::move(callback)));
}

RoutineHandle WaitWhileAndCall(Ref<Component> owner, Callback<bool()> predicate, Action callback) {
    return StartOn(owner, CallOnceItIs(false, std::move(predicate), std::move(callback)));
}

RoutineHandle SmoothVolume(Ref<Component> owner, Ref<AudioSource> source, float volume, float time,
                           Action callback) {
    return StartOn(owner, FadeVolume(source, volume, time, std::move(callback)));
}

bool HasParameter(Ref<Animator> animator, std::string_view paramName) {
    return animator && animator->HasParameter(paramName);
}

bool IsPlaying(const Animator& animator) { return animator.Playing(); }

bool IsPlaying(const Animator& animator, std::string_view stateName) {
    return IsPlaying(animator) && animator.Current() == stateName;
}

Vec3 GetVelocityAtPoint(const RigidBody& body, Vec3 worldPoint) {
    const Vec3 spin = body.AngularVelocity();
    const float delta = Time::Delta();
    // Without spin every point moves like the body itself, and a delta of zero cannot be divided
    // by.
    if (IsZero(spin) || delta <= 0) return body.Velocity();
    const Vec3 arm = worldPoint - body.WorldCenterOfMass();
    // The spin becomes the degrees turned in this step: a quarter turn a second over 0.02 s is 1.8
    // degrees. The arm's change over that turn, divided by the time, is the velocity added.
    return body.Velocity() + (Euler(spin * kDegreesPerRadian * delta) * arm - arm) / delta;
}

Vec3 GetClosestPointOnLine(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = Normalized(end - start);
    // The clamp keeps the result between the ends: on a line from x = 0 to x = 10, a point at x =
    // 12 gives the end at 10.
    return start + along * Clamp(glm::dot(point - start, along), 0, glm::distance(start, end));
}

Vec3 GetClosestPointOnRay(Vec3 point, Vec3 origin, Vec3 direction) {
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared < std::numeric_limits<float>::min()) return origin;
    // Dividing by the squared length lets the direction have any length but zero: along (2, 0, 0),
    // a point 6 ahead gives 12 / 4 = 3, and 3 * 2 is 6 again.
    return origin + direction * (glm::dot(point - origin, direction) / lengthSquared);
}

void RotateAroundPivot(Object& object, Vec3 pivot, Vec3 axis, float angle) {
    const Quat turn = AngleAxis(angle, axis);
    object.SetPose({pivot + turn * (object.Position() - pivot), turn * object.Rotation()});
}

void ScaleAround(Object& object, Vec3 pivot, Vec3 newScale) { ScaleAroundLerp(object, pivot, newScale, 1); }

void ScaleAroundLerp(Object& object, Vec3 pivot, Vec3 newScale, float t) {
    const Vec3 position = object.LocalPosition(), scale = object.LocalScale();
    // The distance to the pivot grows by the same ratio as the scale. With the pivot at 0,
    // position 2 and scale 1 going to 3, t = 1 gives position 6, and t = 0.5 gives position 4 at
    // scale 2. The current scale must not be zero on any axis.
    object.SetLocalPosition(Lerp(position, pivot + (position - pivot) * (newScale / scale), t));
    object.SetLocalScale(Lerp(scale, newScale, t));
}

} // namespace Trekline::Utils::GameUtils
