#pragma once

#include "engine/physics/joint.h"
#include "kits/vehicle/vehicle_damage.h"

class CarElement;
class RootElement;

// How a part hangs once it is loose. Angles are degrees.
struct DeformableData {
    Vec3 axis;        // the pivot, in the part's space; a bumper hangs by it or by its mirror image
    float zLimit = 0; // of a bumper's sag
    float lowXLimit = 0, highXLimit = 0; // of a lid's swing
};

enum class DetachablePartType { Hood, Trunk, Door, Bumper_F, Bumper_R };

// A fitted part that impacts loosen, until it swings on a joint. It never comes off. While it is tight its
// body is switched off, so that it is one piece with the car: a locked joint would gape in a crash.
class DetachablePart final : public LoosePart {
public:
    DetachablePartType partType = DetachablePartType::Hood;
    float orgStrength = 100;
    int loosePoint = 70, detachPoint = 0;
    bool isBreakable = true; // A blow that takes it to `detachPoint` at once leaves it as it is.
    bool lockAtStart = true;
    bool dontAffectVehiclePhysics = true;
    Vec3 addTorqueAfterLoose; // for each m/s forwards

    // With `manual`, the element's data say how it hangs; without, `jointProperties`.
    bool manual = false;
    Ref<RootElement> rootElement;
    JointSettings jointProperties;

    void SetupPartType(const CarElement& element);
    void CheckJoint() override;
    void OnRepair() override;
    // Back in its place and tight, however strong it is.
    void Lock();
    // Takes this component and its joint off the part.
    void Remove();

    // Which end a bumper hangs by, -1 or 1: drawn about a second after it is fitted, or as it comes loose if
    // that is sooner, and 0 until then.
    float SagSide() const { return sagSide_; }
    Ref<Joint> GetJoint() const { return joint_; }
    Ref<RigidBody> Rigid() const { return rigid_; }
    bool Loose() const { return bool(joint_); }

private:
    void OnInit() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    bool IsBumper() const {
        return partType == DetachablePartType::Bumper_F || partType == DetachablePartType::Bumper_R;
    }
    JointSettings Hanging() const;
    void DrawSagSide();
    void Loosen();
    void DropJoint();

    Ref<Joint> joint_;
    Ref<RigidBody> rigid_;
    Pose restPose_;
    float fittedMass_ = 1;
    float sagSide_ = 0;
};
