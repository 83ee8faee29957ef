#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

// A fixed box.
inline Ref<BoxCollider> Block(Vec3 center, Vec3 size, Quat rotation = {}) {
    const Ref<Object> object = Object::Create("Block");
    object->SetPose({center, rotation});
    return object->Add<BoxCollider>(size);
}

inline Ref<BoxCollider> Zone(Vec3 center, Vec3 size) {
    const Ref<BoxCollider> zone = Block(center, size);
    zone->SetTrigger(true);
    return zone;
}

// As large as the town, with its top at height 0.
inline Ref<BoxCollider> Floor() { return Block({0, -1, 0}, {400, 2, 400}); }

// A loose cube of one metre.
inline Ref<RigidBody> Crate(Vec3 center, float mass = 1) {
    return Block(center, Vec3(1))->object->Add<RigidBody>(mass);
}

// A level square of one metre for each section, side by side along x from the origin.
inline MeshPtr Tiles(int sections) {
    Geometry geometry;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(sections); ++i) {
        for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)})
            geometry.vertices.push_back({corner + kRight * float(i)});
        geometry.sections.push_back({4 * i, 4 * i + 1, 4 * i + 2, 4 * i, 4 * i + 2, 4 * i + 3});
    }
    return std::make_shared<Mesh>(std::move(geometry));
}
