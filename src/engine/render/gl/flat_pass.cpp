/*
 * Draws flat lists of coloured and textured triangles, and copies one picture over a whole target.
 * Both paths share Prepare, draw into whatever target and viewport are bound, and leave blending,
 * depth test and culling as they set them. Samplers are never assigned a unit here, so they read
 * unit 0, which has to be the active one.
 */
#include "engine/render/gl/flat_pass.h"

namespace gl {
namespace {

// Positions are pixels of the target, with 0 at GL's lower left. On a target 1280 wide, x = 320
// gives 0.25 * 2 - 1 = -0.5.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 targetSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFlatFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    result = vColor;
#ifdef TEXTURED
    result *= texture(picture, vUv);
#endif
})";

// Needs no buffer: vertices 0, 1 and 2 get uv (0, 0), (2, 0) and (0, 2). That triangle reaches
// past the target on two sides, and uv runs from 0 to 1 over the part that shows.
constexpr const char* kWholeTargetVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
})";

// The filter finds the slope of the brightness and blurs across it, along the edge.
constexpr const char* kStretchFragment = R"(
uniform sampler2D picture;
in vec2 vUv;
out vec4 result;
void main() {
    vec3 color = texture(picture, vUv).rgb;
#ifdef FILTER_EDGES
    vec2 slope = vec2(dFdx(color.g), dFdy(color.g));
    vec2 along = vec2(-slope.y, slope.x) / max(length(slope), 0.08) * 0.9 / vec2(textureSize(picture, 0));
    color = (color + texture(picture, vUv + along).rgb + texture(picture, vUv - along).rgb) / 3.0;
#endif
    result = vec4(color, 1.0);
})";

// Without the depth test, what is drawn later covers what came before. Without culling, the
// winding of the corners does not matter.
void Prepare(bool blend) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, blend);
}

} // namespace

FlatPass::FlatPass(Gpu& gpu)
    : gpu_(gpu),
      textured_(kFlatVertex, kFlatFragment, "#define TEXTURED\n"),
      plain_(kFlatVertex, kFlatFragment),
      stretch_(kWholeTargetVertex, kStretchFragment),
      edgeFilter_(kWholeTargetVertex, kStretchFragment, "#define FILTER_EDGES\n") {
    using Corner = FlatDrawList::Corner;
    // The vertex array has to be bound first, since it records the index buffer and the attributes
    // that follow.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void FlatPass::Draw(const FlatDrawList& list, Int2 targetSize) {
    if (list.indices.empty()) return;
    Prepare(true);
    glBindVertexArray(vertexArray_);
    // The array buffer is not part of the vertex array's state, so it is bound again for the
    // upload. The index buffer came back with the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.corners).size_bytes(), list.corners.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices).size_bytes(), list.indices.data(),
                 GL_STREAM_DRAW);
    // Uniforms belong to a program, so each of the two needs the size, whichever the batches then
    // use.
    for (const Program* program : {&textured_, &plain_}) {
        program->Use();
        glUniform2f(program->Uniform("targetSize"), static_cast<float>(targetSize.x),
                    static_cast<float>(targetSize.y));
    }

    glEnable(GL_SCISSOR_TEST);
    // Batches store counts but no offsets, and their indices lie end to end: batches of 6 and 12
    // start at 0 and 6, and the next at 18.
    std::size_t first = 0;
    for (const FlatDrawList::Batch& batch : list.batches) {
        const Rect clip = batch.clip.Intersection({{0, 0}, targetSize});
        // The edges are rounded, not the size, so that neighbouring clips meet without a gap: 10.4
        // to 20.6 becomes 10 to 21, a size of 11. A clip outside the target could come out
        // negative, which glScissor rejects, hence the 0.
        const Int2 corner = glm::round(clip.min),
                   size = glm::max(Int2(glm::round(clip.max)) - corner, Int2(0));
        glScissor(corner.x, corner.y, size.x, size.y);
        (batch.texture ? textured_ : plain_).Use();
        if (batch.texture) gpu_.Bind(batch.texture);
        gpu_.DrawIndices(first, batch.indexCount);
        first += batch.indexCount;
    }
    glDisable(GL_SCISSOR_TEST);
}

void FlatPass::Stretch(const RenderTarget& picture, bool filterEdges) {
    Prepare(false);
    (filterEdges ? edgeFilter_ : stretch_).Use();
    // Drawing still takes a vertex array, but this one has no attributes, as the shader works from
    // gl_VertexID.
    glBindVertexArray(noVertices_);
    glBindTexture(GL_TEXTURE_2D, picture.ColorTexture());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // This draw does not go through DrawIndices, so it counts itself.
    ++gpu_.drawCalls;
}

} // namespace gl
