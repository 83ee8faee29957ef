/*
 * Turns a ray hit into a texture coordinate, that into a texel, and the texel into the nearest of
 * four ground colours, which are then noted for presses or painted on a mesh. A separate path
 * collapses triangles onto a grid. Both mesh components recompute normals as their last change to
 * the geometry.
 */
#include "game/core/utilities/editing/mesh_tools.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace {

// The visitor gets references and may edit them; a shared vertex comes up once for each triangle.
// Testing i + 2 skips an incomplete triple and copes with an empty section, where size() - 2 would
// wrap.
template <class Visit>
void ForEachTriangle(Geometry& geometry, Visit visit) {
    for (const Geometry::Section& indices : geometry.sections) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(geometry.vertices[indices[i]], geometry.vertices[indices[i + 1]],
                  geometry.vertices[indices[i + 2]]);
    }
}

Vec3 TwiceArea(Vec3 a, Vec3 b, Vec3 c) { return glm::cross(b - a, c - a); }

void RecomputeNormals(Geometry& geometry) {
    for (Vertex& vertex : geometry.vertices) vertex.normal = {};
    ForEachTriangle(geometry, [](Vertex& a, Vertex& b, Vertex& c) {
        // The cross product is twice the area long, so larger triangles pull the normal harder.
        for (Vertex* corner : {&a, &b, &c}) corner->normal += TwiceArea(a.position, b.position, c.position);
    });
    // A vertex in no triangle with an area sums to zero, which cannot be normalized, so it points
    // up.
    for (Vertex& vertex : geometry.vertices)
        vertex.normal = vertex.normal == Vec3() ? kUp : glm::normalize(vertex.normal);
}

Vec2 TextureCoordinate(const RayHit& hit, const Geometry& geometry) {
    const auto corner = [&](int which) {
        return geometry.vertices[geometry.sections[hit.section][3 * hit.triangle + which % 3]];
    };
    const Vec3 point = hit.collider->object->PointToLocal(hit.point);
    Vec2 sum;
    float total = 0;
    for (int i = 0; i < 3; ++i) {
        // Each corner weighs as much as the triangle opposite it: at corner 0 the other two
        // weights are 0 and its own uv results.
        const float weight = glm::length(TwiceArea(point, corner(i + 1).position, corner(i + 2).position));
        sum += weight * corner(i).uv;
        total += weight;
    }
    return total > 0 ? sum / total : sum;
}

std::optional<Color> TexelAt(const RayHit& hit) {
    const Ref<MeshCollider> collider = hit.collider.As<MeshCollider>();
    const Ref<MeshRenderer> renderer = hit.collider->object->Get<MeshRenderer>();
    if (!collider || hit.triangle < 0 || !renderer || renderer->model.materials.empty()) return std::nullopt;
    const TexturePtr& texture = renderer->model.materials.front()->texture;
    if (!texture) return std::nullopt;
    const Vec2 uv = TextureCoordinate(hit, collider->GetMesh()->Read());
    // Repeating turns 1.25 into 0.25. Without it, 1 on a texture 256 wide gives 256, which the
    // clamp brings back to 255.
    const Int2 texel = glm::clamp(Int2((texture->repeats ? glm::fract(uv) : uv) * Vec2(texture->Size())),
                                  Int2(0), texture->Size() - 1);
    return ToColor(texture->Read().At(texel.x, texel.y));
}

} // namespace

std::optional<Color> GroundColors::Under(const Ray& ray, float distance) const {
    const std::optional<RayHit> hit = Physics::Raycast(ray, distance);
    const std::optional<Color> seen = hit ? TexelAt(*hit) : std::nullopt;
    if (!seen) return std::nullopt;
    // Squared distances suffice for the order, and a tie goes to the earlier colour. By default
    // (0.2, 0.7, 0.1) is 0.14 from green and 0.54 from black, so green wins.
    return std::ranges::min({greenColor, redColor, blackColor, blueColor}, {}, [&](Color color) {
        return LengthSquared(Vec3(color.r - seen->r, color.g - seen->g, color.b - seen->b));
    });
}

void MeshColorChecker::OnFrame() {
    for (const InputEvent& event : Input::Events()) {
        const Touch* touch = std::get_if<Touch>(&event);
        if (!touch || touch->stage != Touch::Stage::Began || touch->finger == Touch::kSecondMouseButton)
            continue;
        if (const auto color = Under(Camera::Main()->ScreenRay(touch->position), Physics::kUnlimited))
            Colors.push_back(*color);
    }
}

void MeshSplitter::OnStart() {
    constexpr float kHeadroom = 2, kReach = 100;
    const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
    if (!renderer) return Log::Error("MeshFilter component not found!");
    if (!renderer->model.mesh) return Log::Error("Mesh not found!");

    Geometry& geometry = renderer->model.mesh->Edit();
    for (Vertex& vertex : geometry.vertices) {
        // Starting 2 above the vertex also finds ground slightly over it. A miss still adds an
        // entry, which keeps colors in step with the vertices.
        colors.push_back(
            Under({object->PointToWorld(vertex.position) + kHeadroom * kUp, -kUp}, kReach).value_or(kClear));
        vertex.color = ToPixel(colors.back());
    }
    RecomputeNormals(geometry);
}

void MeshCutter::CutLandscapeMesh(float gridSize) {
    const Ref<MeshRenderer> renderer = object->Get<MeshRenderer>();
    if (!renderer || !renderer->model.mesh) return Log::Error("Mesh or MeshFilter not found!");

    Geometry geometry = renderer->model.mesh->Read();
    ForEachTriangle(geometry, [&](Vertex& a, Vertex& b, Vertex& c) {
        // With gridSize 20 a centre of (27, 4, -13) gives cells (1.35, 0.2, -0.65), rounded to (1,
        // 0, -1), hence (20, 0, -20). gridSize must not be 0.
        const Vec3 cells = (a.position + b.position + c.position) / 3.f / gridSize;
        a.position = b.position = c.position =
            Vec3(Round(cells.x), Round(cells.y), Round(cells.z)) * gridSize;
    });
    RecomputeNormals(geometry);
    Log::Info("{}", 3 * geometry.TriangleCount());
    renderer->model.mesh = std::make_shared<Mesh>(std::move(geometry));
    Log::Info("Landscape mesh cut into flat parts!");
}
