#include "engine/render/gl/shadow_maps.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toMap;
void main() { gl_Position = toMap * vec4(position, 1.0); })";

constexpr float kMovingRadius = 20; // m
constexpr int kMovingSize = 1024;
constexpr float kDepthRange = 120;       // m to either side of the focus
constexpr float kLeash = 0.25f;          // of its radius, that the focus may wander before a map follows
constexpr float kAhead = 0.6f;           // of the leash, from where the wide map's successor is drawn
constexpr int kTrianglesAFrame = 12'000; // of the wide map's successor, at most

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

// Whether a thing's shadow may fall in sight: the thing's box, drawn out along the sun down to `floor`, is.
bool ShadowMaps::Sight::Reaches(const Bounds& bounds) const {
    const float drop = std::max(bounds.max.y - floor, 0.f);
    const float length = std::min(drop / std::max(-sunDirection.y, 0.1f), 2 * kMovingRadius);
    Bounds reach = bounds;
    reach.Add({bounds.min + sunDirection * length, bounds.max + sunDirection * length});
    return view->Touches(reach);
}

ShadowMaps::ShadowMaps(Gpu& gpu) : gpu_(gpu), program_(kVertex, "void main() {}") {}

const ShadowMaps& ShadowMaps::Update(std::span<const DrawItem> items, const Pose& eye, const Frustum& view,
                                     Vec3 sunDirection, const GraphicsSettings::Quality& quality) {
    distance = quality.shadowDistance;
    Resize(still, quality.shadowMapSize);
    Resize(nextStill_, quality.shadowMapSize);
    Resize(moving, kMovingSize);
    Resize(spareMoving_, kMovingSize);
    // The wide map does not follow where the camera looks, so that turning round costs nothing.
    FollowStill(items, eye.position, distance / (1 - kLeash), sunDirection);
    const Vec3 ahead = eye.position + eye.rotation * kForward * (kMovingRadius / 2);
    spareMoving_.focus =
        moving.focus && glm::distance(*moving.focus, ahead) <= kMovingRadius * kLeash ? moving.focus : ahead;
    Aim(spareMoving_, kMovingRadius, sunDirection);
    // What moves is drawn anew most frames, so a thing whose shadow falls out of sight is left out of it. A
    // shadow falls no lower than the lowest thing in sight.
    Sight sight{&view, sunDirection, eye.position.y};
    for (const DrawItem& item : items) {
        if (item.visible && !item.backdrop && item.bounds.min.y < sight.floor && view.Touches(item.bounds))
            sight.floor = item.bounds.min.y;
    }
    // A changed map is drawn into the spare, which the last frame does not read, and then changes places.
    const std::size_t contents = Gather(spareMoving_, items, ShadowCasting::Moving, &sight);
    if (contents == moving.contents) return *this;
    std::size_t done = 0;
    if (contents != spareMoving_.contents)
        DrawOn(spareMoving_, contents, std::numeric_limits<int>::max(), done);
    moving.Swap(spareMoving_);
    return *this;
}

void ShadowMaps::FollowStill(std::span<const DrawItem> items, Vec3 eye, float radius, Vec3 sunDirection) {
    const float wandered =
        still.focus ? glm::distance(*still.focus, eye) : std::numeric_limits<float>::infinity();
    if (wandered > radius * kLeash * kAhead && !nextStill_.focus) {
        nextStill_.focus = eye;
        nextDone_ = 0;
    }
    if (nextStill_.focus) {
        Aim(nextStill_, radius, sunDirection);
        // Beyond the leash the old map no longer covers the view, and the new one is finished at once.
        const int triangles = wandered > radius * kLeash ? std::numeric_limits<int>::max() : kTrianglesAFrame;
        if (DrawOn(nextStill_, Gather(nextStill_, items, ShadowCasting::Static), triangles, nextDone_)) {
            still.Swap(nextStill_);
            nextStill_.focus.reset();
        }
    }
    Aim(still, radius, sunDirection);
    Redraw(still, items, ShadowCasting::Static);
}

void ShadowMaps::Map::Swap(Map& other) noexcept {
    depth.Swap(other.depth);
    framebuffer.Swap(other.framebuffer);
    std::swap(size, other.size);
    std::swap(projection, other.projection);
    std::swap(texel, other.texel);
    std::swap(casters, other.casters);
    std::swap(focus, other.focus);
    std::swap(contents, other.contents);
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
void ShadowMaps::Aim(Map& map, float radius, Vec3 sunDirection) {
    map.texel = 2 * radius / static_cast<float>(map.size);
    const Mat4 toSun = glm::mat4_cast(glm::conjugate(LookRotation(sunDirection)));
    const Vec3 centre = glm::round(TransformPoint(toSun, *map.focus) / map.texel) * map.texel;
    map.projection = glm::ortho(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                                centre.z - kDepthRange, centre.z + kDepthRange) *
                     toSun;
}

std::size_t ShadowMaps::Gather(const Map& map, std::span<const DrawItem> items, ShadowCasting kind,
                               const Sight* sight) {
    const Frustum box(map.projection);
    std::size_t contents = HashOfBytes(map.projection);
    casters_.clear();
    for (const DrawItem& item : items) {
        if (item.shadow != kind || !box.Touches(item.bounds) || (sight && !sight->Reaches(item.bounds)) ||
            !HasSolidSection(item))
            continue;
        casters_.push_back(&item);
        contents += HashOfBytes(item.matrix) * (std::hash<const void*>()(item.mesh->get()) | 1) +
                    (*item.mesh)->Revision();
    }
    return contents;
}

void ShadowMaps::Redraw(Map& map, std::span<const DrawItem> items, ShadowCasting kind) {
    const std::size_t contents = Gather(map, items, kind);
    if (map.contents == contents) return;
    std::size_t done = 0;
    DrawOn(map, contents, std::numeric_limits<int>::max(), done);
}

bool ShadowMaps::DrawOn(Map& map, std::size_t contents, int triangles, std::size_t& done) {
    glBindFramebuffer(GL_FRAMEBUFFER, map.framebuffer);
    glViewport(0, 0, map.size, map.size);
    glDepthMask(GL_TRUE);
    if (std::exchange(map.contents, contents) != contents || done == 0) {
        glClear(GL_DEPTH_BUFFER_BIT);
        map.casters = {};
        done = 0;
    }
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // The outermost texels stay clear, and stand for everything beyond the map.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, map.size - 2, map.size - 2);
    program_.Use();

    const GLint toMap = program_.Uniform("toMap");
    for (const int start = gpu_.triangles; done < casters_.size() && gpu_.triangles - start < triangles;
         ++done) {
        const DrawItem& item = *casters_[done];
        map.casters.Add(item.bounds.Transformed(map.projection));
        glUniformMatrix4fv(toMap, 1, GL_FALSE, glm::value_ptr(map.projection * item.matrix));
        // Each run of solid sections in one call.
        const std::size_t sections = (*item.mesh)->Read().sections.size();
        for (std::size_t begin = 0, end = 0; begin < sections; begin = ++end) {
            while (end < sections && !item.MaterialOf(end).seeThrough) ++end;
            gpu_.DrawSections(*item.mesh, begin, end);
        }
    }
    glDisable(GL_SCISSOR_TEST);
    return done == casters_.size();
}

} // namespace gl
