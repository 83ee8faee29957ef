#include "engine/render/gl/shadow_maps.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/frustum.h"

namespace gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;
void main() { gl_Position = toMap * vec4(position, 1.0); })";

constexpr float kMovingRadius = 20; // m
constexpr int kMovingSize = 1024;
constexpr float kDepthRange = 120; // m to either side of the focus
constexpr float kLeash = 0.25f;    // of its radius, that the focus may wander before a map follows

template <class T>
std::size_t HashOfBytes(const T& value) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
}

// See-through sections cast no shadow, so a thing made of them alone does not redraw a map when it moves.
bool HasSolidSection(const DrawItem& item) {
    const std::size_t sections = (*item.mesh)->Read().sections.size();
    for (std::size_t section = 0; section < sections; ++section) {
        if (!item.MaterialOf(section).seeThrough) return true;
    }
    return false;
}

} // namespace

ShadowMaps::ShadowMaps(Gpu& gpu) : gpu_(gpu), program_(kVertex, "void main() {}") {}

const ShadowMaps& ShadowMaps::Update(std::span<const DrawItem> items, const Pose& eye, Vec3 sunDirection,
                                     const GraphicsSettings::Quality& quality) {
    distance = quality.shadowDistance;
    Resize(still, quality.shadowMapSize);
    Resize(moving, kMovingSize);
    // The wide map does not follow where the camera looks, so that turning round costs nothing.
    Aim(still, eye.position, distance / (1 - kLeash), sunDirection);
    Aim(moving, eye.position + eye.rotation * kForward * (kMovingRadius / 2), kMovingRadius, sunDirection);
    Redraw(still, items, ShadowCasting::Static);
    Redraw(moving, items, ShadowCasting::Moving);
    return *this;
}

void ShadowMaps::Resize(Map& map, int size) {
    if (std::exchange(map.size, size) == size) return;
    map.contents = 0;
    glBindTexture(GL_TEXTURE_2D, map.depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    SetSampling(false, false);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map.depth, 0);
}

// A map moves by whole texels, so the edges of its shadows stay where they are.
void ShadowMaps::Aim(Map& map, Vec3 focus, float radius, Vec3 sunDirection) {
    if (!map.focus || glm::distance(*map.focus, focus) > radius * kLeash) map.focus = focus;
    map.texel = 2 * radius / static_cast<float>(map.size);
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection)));
    const Vec3 centre = glm::round(TransformPoint(toSun, *map.focus) / map.texel) * map.texel;
    map.projection = glm::ortho(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                                centre.z - kDepthRange, centre.z + kDepthRange) *
                     toSun;
}

void ShadowMaps::Redraw(Map& map, std::span<const DrawItem> items, ShadowCasting kind) {
    const Frustum box(map.projection);
    std::size_t contents = HashOfBytes(map.projection);
    casters_.clear();
    for (const DrawItem& item : items) {
        if (item.shadow != kind || !box.Touches(item.bounds) || !HasSolidSection(item)) continue;
        casters_.push_back(&item);
        contents += HashOfBytes(item.matrix) * (std::hash<const void*>()(item.mesh->get()) | 1) +
                    (*item.mesh)->Revision();
    }
    if (std::exchange(map.contents, contents) == contents) return;

    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The outermost texels stay clear, and stand for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, map.size - 2, map.size - 2);
    program_.Use();

    map.casters = {};
    const GLint toMap = program_.Uniform("toMap");
    for (const DrawItem* item : casters_) {
        map.casters.Add(item->bounds.Transformed(map.projection));
        glUniformMatrix4fv(toMap, 1, GL_FALSE, glm::value_ptr(map.projection * item->matrix));
        // Each run of solid sections in one call.
        const std::size_t sections = (*item->mesh)->Read().sections.size();
        for (std::size_t begin = 0, end = 0; begin < sections; begin = ++end) {
            while (end < sections && !item->MaterialOf(end).seeThrough) ++end;
            gpu_.DrawSections(*item->mesh, begin, end);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

} // namespace gl
