/*
 * Lays skid marks as a strip of quads and switches the rear tyres' smoke by how hard each wheel
 * skids. Each frame OnAfterFrame passes skidding wheels to Extend, which adds a quad once the tyre
 * has moved far enough. Lay keeps the quads in one mesh used as a ring, and Collect hands that
 * mesh to the renderer.
 */
#include "kits/vehicle/tyre_effects.h"

namespace {

constexpr float kMarkFrom = 0.15f, kSmokeFrom = 0.45f;   // of a full skid
constexpr float kShortestMark = 0.45f, kLongestMark = 4; // m; a longer one is a teleport
constexpr float kAboveGround = 0.03f;
constexpr Color kMark{0.05f, 0.05f, 0.06f, 0.5f};

Ref<ParticleEmitter> AddSmoke(Object& car, const VehicleWheel& wheel) {
    const Vec3 ground = wheel.object->LocalPosition() - kUp * (0.6f * wheel.radius);
    const auto smoke = car.AddChild("Smoke", ground, Euler(-120, 0, 0))->Add<ParticleEmitter>();
    smoke->rate = 26;
    smoke->limit = 32;
    smoke->lifetime = {0.6f, 1.1f};
    smoke->speed = {0.6f, 1.6f};
    smoke->spread = 45;
    smoke->startSize = 0.45f;
    smoke->endSize = 1.7f;
    smoke->startColor = kWhite.WithAlpha(0.4f);
    return smoke;
}

} // namespace

void TyreEffects::OnInit() {
    for (const int corner : {Vehicle::kRearLeft, Vehicle::kRearRight})
        trails_[corner].smoke = AddSmoke(*vehicle_->object, *vehicle_->wheels[corner]);
}

void TyreEffects::OnAfterFrame() {
    const VehicleSettings& settings = VehicleSettings::Get();
    for (std::size_t i = 0; i < trails_.size(); ++i) {
        const VehicleWheel& wheel = *vehicle_->wheels[i];
        Trail& trail = trails_[i];
        // Front trails have no emitter, as OnInit gives smoke to the rear wheels alone.
        if (trail.smoke) trail.smoke->emitting = !settings.particlesOff && wheel.Skid() > kSmokeFrom;
        if (!settings.skidMarksOff && wheel.Skid() > kMarkFrom) Extend(trail, wheel);
        else trail.drawing = false;
    }
}

void TyreEffects::Extend(Trail& trail, const VehicleWheel& wheel) {
    const Vec3 normal = wheel.ContactNormal(), point = wheel.ContactPoint() + normal * kAboveGround;
    const float length = glm::distance(point, (trail.left.position + trail.right.position) / 2.f);
    // The trail's end stays put until then, so short moves add up over frames.
    if (trail.drawing && length < kShortestMark) return;

    // A fresh mark, or one after a teleport, lays no quad and only sets a starting edge.
    const bool joined = trail.drawing && length < kLongestMark;
    const Vec3 across = Normalized(glm::cross(normal, vehicle_->body->Velocity())) * (wheel.width / 2);
    // That starting edge is transparent, so the mark fades in; a joined one at a skid of 0.6 has
    // an alpha of 0.3.
    const Pixel color = ToPixel(kMark.WithAlpha(joined ? kMark.a * wheel.Skid() : 0));
    const Vertex left{point - across, normal, {}, color}, right{point + across, normal, {}, color};
    // Starting from the previous edge leaves no gap between quads.
    if (joined) Lay({trail.left, left, right, trail.right});
    trail = {true, left, right, trail.smoke};
}

void TyreEffects::Lay(const std::array<Vertex, 4>& corners) {
    Geometry& geometry = marks_->Edit();
    // Once 600 quads are laid the oldest is overwritten: with laid_ at 601 the copy starts at
    // vertex 4. This relies on AddQuad appending four vertices in the same order.
    if (laid_ < kMostMarks) geometry.AddQuad(0, corners[0], corners[1], corners[2], corners[3]);
    else std::ranges::copy(corners, &geometry.vertices[laid_ % kMostMarks * corners.size()]);
    ++laid_;
}

void TyreEffects::Collect(const Viewpoint&, std::vector<DrawItem>& items) {
    // Turning the setting off hides the marks but keeps them, so they show again when it is turned
    // back on.
    if (laid_ > 0 && !VehicleSettings::Get().skidMarksOff)
        items.push_back({.mesh = &marks_, .materials = {&rubber_, 1}, .bounds = marks_->LocalBounds()});
}
