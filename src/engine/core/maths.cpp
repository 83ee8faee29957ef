/*
 * Computes with vectors, angles and rotations in functions that share no state; a spring's
 * velocity stays with its caller. The 2D and 3D overloads run through common templates, so a
 * change there affects both. Rotations that are given by axes or directions normalize them first
 * and test for zero, which is how degenerate input ends as identity instead of not-a-number.
 */
#include "engine/core/maths.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr float kTooShort = 1e-5f;

template <class V>
V StepTowards(V current, V target, float maxStep) {
    const float distance = glm::length(target - current);
    // A negative step moves away from the target, and the test for zero then prevents a division
    // by zero.
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

template <class V>
V Direction(V v) {
    const float length = glm::length(v);
    return length > kTooShort ? v / length : V(0);
}

// Solves the spring's motion exactly over `delta` instead of adding up small steps, so a long
// frame cannot make it overshoot wildly. From rest, 1 away, with smoothTime 0.5 and delta 0.5:
// omega is 4, push is 2, and (1 + 2) * e^-2 leaves about 0.41 of the way.
template <class V>
V Spring(V current, V target, V& velocity, float smoothTime, float delta) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * delta);
    const V offset = current - target;
    const V push = (velocity + offset * omega) * delta;
    velocity = (velocity - push * omega) * decay;
    return target + (offset + push) * decay;
}

// Expects a unit vector. Switching to kUp when v is close to the z axis keeps the two factors from
// being nearly parallel, where the cross product would vanish.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(glm::cross(std::abs(v.z) < 0.9f ? kForward : kUp, v)); }

} // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    // Clamping would let not-a-number through, and converting that to int is undefined.
    if (std::isnan(value)) return 0;
    // Clamped as double because float cannot hold the largest int: it would round up to 2^31 and
    // overflow the conversion.
    return static_cast<int>(std::clamp<double>(Round(value), Limits::min(), Limits::max()));
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values: around 1000 it is 0.001. The tiny floor only matters
    // next to zero.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-30f);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself: -1e-9 wrapped at 360 gives 360, which must become 0. A
    // zero length gives not-a-number above, which fails both comparisons and also becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, the value 4 is 1 past the turning point and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) { return StepTowards(current, target, maxStep); }
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) { return StepTowards(current, target, maxStep); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // Slerp clamps the share, so a negative step stays at `current`, unlike in MoveTowards.
    return angle <= maxDegrees ? target : Slerp(current, target, maxDegrees / angle);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    return Spring(current, target, velocity, smoothTime, delta);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float delta) {
    return Spring(current, target, velocity, smoothTime, delta);
}

Vec2 Normalized(Vec2 v) { return Direction(v); }
Vec3 Normalized(Vec3 v) { return Direction(v); }
// Steps from zero towards v, which stops at v itself when that is short enough.
Vec2 ClampLength(Vec2 v, float maxLength) { return StepTowards(Vec2(0), v, maxLength); }
Vec3 ClampLength(Vec3 v, float maxLength) { return StepTowards(Vec3(0), v, maxLength); }

Vec3 NearestOnTriangle(Vec3 point, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a), toPoint = point - a;
    if (const float area = LengthSquared(normal); area > 0) {
        // Where the point stands over the triangle's plane, if that is inside it.
        const float onB = glm::dot(glm::cross(toPoint, c - a), normal) / area,
                    onC = glm::dot(glm::cross(b - a, toPoint), normal) / area;
        if (onB >= 0 && onC >= 0 && onB + onC <= 1) return {1 - onB - onC, onB, onC};
    }
    const std::array<Vec3, 3> corners{a, b, c};
    // Starts at corner a, so a triangle shrunk to one point still has an answer.
    Vec3 best(1, 0, 0);
    float nearest = LengthSquared(toPoint);
    for (int i = 0; i < 3; ++i) {
        const Vec3 from = corners[i], edge = corners[(i + 1) % 3] - from;
        const float length = LengthSquared(edge);
        // An edge without length counts as its first corner.
        const float along = length > 0 ? Clamp01(glm::dot(point - from, edge) / length) : 0;
        if (const float distance = LengthSquared(from + edge * along - point); distance < nearest) {
            nearest = distance;
            best = Vec3(0);
            // A quarter of the way from b to c gives the weights (0, 0.75, 0.25).
            best[i] = 1 - along;
            best[(i + 1) % 3] = along;
        }
    }
    return best;
}

Vec3 Project(Vec3 v, Vec3 onto) {
    // When `onto` is zero the projection is zero, so ProjectOnPlane returns v unchanged.
    const Vec3 direction = Normalized(onto);
    return direction * glm::dot(v, direction);
}

float Angle(Vec3 from, Vec3 to) {
    // Both arguments scale with the two lengths, so neither vector needs normalizing. Adding 0
    // turns a negative zero positive; otherwise a zero vector could give 180 instead of 0.
    return std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to) + 0.f) * kDegreesPerRadian;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The horizontal length of the turned forward axis, which nears 0 when looking straight up or
    // down.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles(std::atan2(-axes[2].y, level), 0, 0);
    if (level > 1e-4f) {
        angles.y = std::atan2(axes[2].x, axes[2].z);
        angles.z = std::atan2(axes[0].y, axes[1].y);
    } else { // Straight up or down, y and z turn about the same axis.
        angles.y = std::atan2(-axes[0].z, axes[0].x);
    }
    angles *= kDegreesPerRadian;
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kRadiansPerDegree, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` along `forward` there is no sideways direction, so the shortest turn is taken.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(glm::cross(from, to));
    // Parallel vectors have no cross product. For opposite ones, a half turn about any
    // perpendicular axis does.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(from) : axis);
}

float Angle(Quat from, Quat to) {
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation; without the absolute value, w = -1
    // would read as 360 degrees instead of 0.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kDegreesPerRadian;
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the rotated axes, which are the matrix columns, applies the scale before the
    // rotation; the position comes last.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}
