#pragma once

#include "engine/render/mesh_renderer.h"

// The things that the workshop handles, apart from whole cars.
enum class Prop {
    // These stand on their origin. A chassis lies in a car's own space.
    Chassis,
    MetalCrate,
    ChipCrate,
    AxleStand,
    // These have it in their middle.
    Engine,
    Gearbox,
    Wheel,
    // These are held at it, and point along z.
    SprayCan,
    Wrench,
    WeldingTorch,
};
inline constexpr int kPropCount = static_cast<int>(Prop::WeldingTorch) + 1;

inline constexpr float kAxleStandHeight = 0.4f;

// Made on first use, and then shared.
const Model& PropModel(Prop prop);
// The same drawn plainly, with few sides to what is round: what it casts its shadow with.
const Model& PlainPropModel(Prop prop);
std::string_view PropName(Prop prop);
