#include "engine/physics/collider.h"

#include "engine/physics/simulation/casts.h"
#include "engine/physics/simulation/simulation.h"

namespace {

// Null for a collider that takes no part at present.
const ColliderProxy* Placed(const ColliderProxy& proxy) {
    if (proxy.simulation) proxy.simulation->Sync();
    return proxy.leaf ? &proxy : nullptr;
}

} // namespace

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() { proxy_->Leave(); }

void Collider::OnEnable() { proxy_->Join(); }
void Collider::OnDisable() { proxy_->Leave(); }
void Collider::OnMoved() { proxy_->Note(ColliderProxy::kMoved); }
void Collider::OnReparented() { proxy_->Note(ColliderProxy::kReparented); }
void Collider::Reshape() { proxy_->Note(ColliderProxy::kReshaped); }
void Collider::SetTrigger(bool trigger) { Change(trigger_, trigger); }

Ref<RigidBody> Collider::Body() const {
    for (Ref<Object> at = object; at; at = at->Parent()) {
        if (const auto body = at->Get<RigidBody>();
            body && body->Enabled() && (body->Running() || !Running()))
            return body;
    }
    return {};
}

Bounds Collider::WorldBounds() const {
    return Placed(*proxy_) ? proxy_->bounds : LocalBounds().Transformed(object->WorldMatrix());
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return Placed(*proxy_) ? ClosestPointOn(*proxy_, point) : WorldBounds().ClosestPoint(point);
}

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}
