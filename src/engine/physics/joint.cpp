#include "engine/physics/joint.h"

#include "engine/physics/simulation/joint_proxy.h"

Joint::Joint(Ref<RigidBody> connected, JointSettings settings)
    : proxy_(std::make_unique<JointProxy>(*this)), connected_(connected), settings_(settings) {}
Joint::~Joint() { proxy_->Leave(); }

void Joint::OnEnable() { proxy_->Join(); }
void Joint::OnDisable() { proxy_->Leave(); }

void Joint::Connect(Ref<RigidBody> connected) {
    connected_ = connected;
    proxy_->rest.reset();
    proxy_->Loosen();
}

void Joint::SetSettings(const JointSettings& settings) {
    settings_ = settings;
    proxy_->Loosen();
}

float Joint::HingeAngle() const {
    if (!proxy_->rest) return 0;
    const Quat rest =
        (connected_ ? connected_->object->Rotation() : Quat()) * FromBullet(proxy_->rest->getRotation());
    const Quat turn = glm::conjugate(rest) * object->Rotation();
    const float sine = glm::dot(Vec3(turn.x, turn.y, turn.z), Normalized(settings_.axis));
    return DeltaAngle(0, 2 * std::atan2(sine, turn.w) * kDegreesPerRadian);
}
