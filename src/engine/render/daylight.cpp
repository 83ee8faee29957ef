/*
 * Builds the sky's dome, draws it around the eye with the clouds, and answers what atmosphere
 * holds now. The dome's colours are baked into its vertices in OnEnable, so a later change to the
 * atmosphere reaches Current at once but the dome only when the sky is enabled again. The haze
 * switch is global and outlives any one sky.
 */
#include "engine/render/daylight.h"

#include "engine/scene/instance.h"

namespace {

Geometry Dome(const Atmosphere& atmosphere) {
    constexpr int kSides = 12;
    constexpr float kRings[] = {-90, 0, 6, 14, 26, 45, 90}; // degrees above the horizon
    const auto corner = [&](int side, int ring) {
        const Vec3 direction = Euler(-kRings[ring], 360.f * side / kSides, 0) * kForward;
        // The power makes the horizon's colour give way quickly: at 14 degrees y is 0.24, which is
        // already about 43% zenith. Below the horizon y clamps to 0, the plain horizon colour.
        return Vertex{.position = direction,
                      .color = ToPixel(
                          Lerp(atmosphere.horizon, atmosphere.zenith, std::pow(Clamp01(direction.y), 0.6f)))};
    };
    Geometry dome;
    for (int ring = 0; ring + 1 < std::ssize(kRings); ++ring) {
        for (int side = 0; side < kSides; ++side) {
            // The last side ends at 360 degrees, where the first began, which closes the ring. At
            // the two poles a quad narrows to a triangle.
            dome.AddQuad(0, corner(side, ring), corner(side, ring + 1), corner(side + 1, ring + 1),
                         corner(side + 1, ring));
        }
    }
    return dome;
}

struct Haze {
    static constexpr float kOutOfSight = 1e6f; // m

    bool on = true;
};

} // namespace

Atmosphere Sky::Current() {
    const Ref<Sky> sky = InstanceOf<Sky>();
    Atmosphere current = sky && sky->Running() ? sky->atmosphere : Atmosphere();
    if (!Global<Haze>().on) {
        // Start and end must stay apart, as the scene pass divides by their difference. So the
        // haze is pushed out of reach instead of being set to zero.
        current.hazeStart = Haze::kOutOfSight;
        current.hazeEnd = 2 * Haze::kOutOfSight;
    }
    return current;
}

void Sky::SetHazy(bool hazy) { Global<Haze>().on = hazy; }

void Sky::OnEnable() {
    Drawable::OnEnable();
    // The sky enabled last takes the place of any earlier one.
    InstanceOf<Sky>() = this;
    dome_ = std::make_shared<Mesh>(Dome(atmosphere));
}

void Sky::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    // Centred on the eye, the sky never comes nearer as the camera moves. At 0.99 of the far plane
    // it is not clipped away.
    const Mat4 around = ComposeMatrix(view.eye.position, {}, Vec3(view.farPlane * 0.99f));
    for (const MeshPtr* mesh : {&clouds, &dome_}) {
        if (!*mesh) continue;
        items.push_back({.mesh = mesh,
                         .materials = {&material_, 1},
                         .matrix = around,
                         .bounds = (*mesh)->LocalBounds().Transformed(around),
                         .backdrop = true});
    }
}
