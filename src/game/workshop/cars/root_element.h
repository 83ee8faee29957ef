#pragma once

#include "engine/scene/object.h"
#include "game/workshop/cars/hint_helper.h"

class CarElement;
class Collider;
class DetachablePart;
class MeshRenderer;
class RigidBody;
struct DeformableData;

// The links of one body part, or of its ghost.
class RootElement final : public Component {
public:
    std::string key;   // of its name's translation; also in its save key and its analytics
    bool shop = false; // only on display

    Ref<MeshRenderer> meshRenderer;
    Ref<Collider> colliderElement;
    std::vector<Ref<Collider>> anotherColliders;
    Ref<CarElement> carElement; // none on a ghost
    Ref<RigidBody> rigidbodyElement;
    Ref<Object> iconInteractive; // optional
    Ref<HintHelper> hintHelper;  // optional

    Ref<DetachablePart> detachablePart;
    std::shared_ptr<const DeformableData> data;

    // Of a wheel: the hub that it goes on, and what bears the car there while it is on.
    Ref<Object> wheelParent, wheelCollider;
};
