/*
 * Rebuilds the whole ribbon at each collection, because its sides depend on where the eye is. Each
 * point gives a left and a right vertex, and each pair is joined to the one before by a quad.
 */
#include "engine/render/line_renderer.h"

void LineRenderer::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    const int last = static_cast<int>(points.size()) - 1;
    if (last < 1) return;
    // Clamping lets the ends ask for neighbours they lack: the first point takes its direction
    // from points 0 and 1, and adds no length.
    const auto at = [&](int i) {
        return worldSpace ? points[std::clamp(i, 0, last)]
                          : object->PointToWorld(points[std::clamp(i, 0, last)]);
    };

    Geometry& geometry = mesh_->Edit();
    geometry.Clear();
    Vertex left, right;
    // Whole metres of scroll look alike, so only the fraction is kept.
    float along = -Repeat(Time::Now() * scrollSpeed, 1);
    for (int i = 0; i <= last; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(last);
        const Vec3 facing = lieFlat ? kUp : view.eye.position - at(i);
        const Vec3 side =
            Normalized(glm::cross(facing, at(i + 1) - at(i - 1))) * (Lerp(startWidth, endWidth, share) / 2);
        const Pixel color = ToPixel(Lerp(startColor, endColor, share));
        along += glm::distance(at(i), at(i - 1));
        const Vertex nextLeft{at(i) - side, kUp, {along, 1}, color},
            nextRight{at(i) + side, kUp, {along, 0}, color};
        if (i > 0) geometry.AddQuad(0, left, nextLeft, nextRight, right);
        left = nextLeft;
        right = nextRight;
    }
    // The matrix is left out because the vertices are already in world space.
    items.push_back({.mesh = &mesh_, .materials = {&material, 1}, .bounds = mesh_->LocalBounds()});
}
