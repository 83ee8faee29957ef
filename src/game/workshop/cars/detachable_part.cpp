/*
 * Keeps a part tight by switching its rigid body off, and hangs it from the car's body by a joint
 * once its strength is low enough. The joint itself is the mark of being loose. CheckJoint leads
 * to Loosen, while Lock, OnRepair and Remove all pass through DropJoint, which returns the body to
 * its fitted state.
 */
#include "game/workshop/cars/detachable_part.h"

#include "engine/core/random.h"
#include "game/player/driving/door_car.h"
#include "game/workshop/cars/car_element.h"

namespace {
constexpr float kUnfeltMass = 2;   // kg
constexpr float kSagDrawDelay = 1; // seconds after the part is fitted
} // namespace

void DetachablePart::SetupPartType(const CarElement& element) {
    using enum DetachablePartType;
    // The first flag that is set wins, and a part with none hangs as a hood.
    partType = element.threshold     ? Trunk
               : element.rearBumper  ? Bumper_R
               : element.frontBumper ? Bumper_F
                                     : Hood;
}

void DetachablePart::OnInit() {
    rigid_ = object->GetOrAdd<RigidBody>();
    // Mass and pose are read before Lock, which writes both back.
    fittedMass_ = rigid_->Mass();
    restPose_ = object->LocalPose();
    if (!partCollider) partCollider = object->GetInChildren<Collider>();
    Lock();
}

void DetachablePart::OnStart() {
    orgStrength = strength;
    if (IsBumper()) CallAfter(kSagDrawDelay, {this, &DetachablePart::DrawSagSide});
    if (!lockAtStart) Loosen();
}

void DetachablePart::DrawSagSide() {
    // Both the timer and Loosen ask for a side; the first draw stands.
    if (sagSide_ != 0) return;
    sagSide_ = Random().Int(0, 2) == 1 ? -1 : 1;
}

void DetachablePart::CheckJoint() {
    // With the default points 70 and 0, a strength of 60 loosens the part. A strength of 0 loosens
    // it only if it is not breakable.
    if (broken || (isBreakable && strength <= static_cast<float>(detachPoint))) return;
    if (strength <= static_cast<float>(loosePoint)) Loosen();
}

JointSettings DetachablePart::Hanging() const {
    if (!manual || partType == DetachablePartType::Door) return jointProperties;
    const DeformableData& data = *rootElement->data;
    if (!IsBumper())
        return {.anchor = data.axis, .angular = {JointMotion::Limited(data.lowXLimit, data.highXLimit)}};
    // The side mirrors the pivot: an axis of (0.6, 0.1, 0) with side -1 gives (-0.6, 0.1, 0).
    return {.anchor = data.axis * Vec3(sagSide_, 1, 1),
            .angular = {JointMotion::Locked(), JointMotion::Locked(),
                        JointMotion::Limited(-data.zLimit, data.zLimit)}};
}

void DetachablePart::Loosen() {
    const Ref<RigidBody> car = object->Parent() ? object->Parent()->GetInParents<RigidBody>() : nullptr;
    if (Loose() || !car) return;
    // Must precede Hanging, as an undrawn side of 0 would put the pivot in the middle.
    if (IsBumper()) DrawSagSide();
    rigid_->SetEnabled(true);
    rigid_->SetKinematic(false);
    if (dontAffectVehiclePhysics) rigid_->SetMass(kUnfeltMass);
    // The part starts with the car's motion at that point, or the joint would jerk it up to speed.
    rigid_->SetVelocity(car->VelocityAt(object->Position()));
    rigid_->SetAngularVelocity(car->AngularVelocity());
    joint_ = object->Add<Joint>(car, Hanging());
    if (const Ref<DoorCar> door = object->Get<DoorCar>()) door->Loosened();
}

void DetachablePart::OnPhysicsStep() {
    if (broken || !Loose() || addTorqueAfterLoose == Vec3(0)) return;
    // A torque of (-2, 0, 0) at 10 m/s forwards becomes (-20, 0, 0) in the part's space, and
    // changes sign in reverse.
    rigid_->AddTorque(
        object->DirectionToWorld(addTorqueAfterLoose * object->DirectionToLocal(rigid_->Velocity()).z));
}

void DetachablePart::OnRepair() {
    object->SetActive(true);
    broken = false;
    strength = orgStrength;
    Lock();
}

void DetachablePart::Lock() {
    // The joint goes first, so that it cannot pull on the part as the pose is restored.
    DropJoint();
    rigid_->SetEnabled(false);
    object->SetLocalPose(restPose_);
}

void DetachablePart::Remove() {
    DropJoint();
    // CheckJoint and the physics step do nothing from here on.
    broken = true;
    Destroy();
}

void DetachablePart::DropJoint() {
    rigid_->SetKinematic(true);
    rigid_->SetMass(fittedMass_);
    if (!joint_) return;
    joint_->SetEnabled(false);
    std::exchange(joint_, nullptr)->Destroy();
}
