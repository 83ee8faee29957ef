/*
 * Changes an object's local pose and scale, and rebuilds its cached world matrix and rotation. The
 * world setters convert into the parent's space and go through the local ones. A changed value
 * marks the whole subtree stale, and Recompute clears that mark for one object.
 */
#include "engine/scene/object.h"

void Object::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition_, position) != position) MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
    if (localRotation_ == rotation) return;
    localRotation_ = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale_, scale) != scale) MarkMoved();
}

void Object::SetLocalPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Object::SetPose(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
}

void Object::LookAt(Vec3 target, Vec3 up) {
    if (const Vec3 way = Normalized(target - Position()); way != Vec3(0)) SetRotation(LookRotation(way, up));
}

// Undoes the parents' transforms first, then this object's shift, turn and scale. Without a parent
// or a turn, at position (1, 0, 0) and scale 2, world x = 5 gives (5 - 1) / 2 = 2. An axis with
// zero scale gives 0, which avoids dividing by zero.
Vec3 Object::PointToLocal(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->PointToLocal(world) : world;
    const Vec3 unturned = glm::conjugate(localRotation_) * (inParent - localPosition_);
    const auto unscale = [&](int axis) {
        return localScale_[axis] == 0 ? 0 : unturned[axis] / localScale_[axis];
    };
    return {unscale(0), unscale(1), unscale(2)};
}

// All under a stale object is stale too, so the walk can stop there.
void Object::MarkMoved() {
    // So OnMoved comes once for a run of changes, until Recompute clears the mark.
    if (std::exchange(stale_, true)) return;
    Notify(&Component::OnMoved);
    for (const Ref<Object>& child : children_) child->MarkMoved();
}

void Object::Recompute() const {
    worldMatrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (parent_) {
        // This call has to come first: the next line reads the parent's worldRotation_ directly
        // and needs it fresh.
        worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        worldRotation_ = parent_->worldRotation_ * worldRotation_;
    }
    ++transformRevision_;
    stale_ = false;
}
