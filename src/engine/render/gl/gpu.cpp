/*
 * Keeps GL copies of meshes and textures, keyed by the original's address, and draws from them.
 * Each use looks up the copy, asks Refresh whether it is out of date, and uploads again if so. A
 * weak pointer beside each copy tells when its original is gone, and BeginFrame then drops the
 * copy and its GL objects. The counters run from one BeginFrame to the next.
 */
#include "engine/render/gl/gpu.h"

namespace gl {

Gpu::Gpu() {
    glDisable(GL_DITHER);
    // Alpha has factors of its own so that it adds up as coverage: 0.5 drawn over 0 leaves 0.5,
    // where the colour's factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

void Gpu::BeginFrame() {
    drawCalls = triangles = 0;
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes_, orphaned);
    std::erase_if(textures_, orphaned);
}

void Gpu::DrawSections(const MeshPtr& mesh, std::size_t begin, std::size_t end) {
    const Geometry& geometry = mesh->Read();
    MeshCopy& copy = meshes_[mesh.get()];
    // Bound before Upload, which records the attributes and the index buffer in it.
    glBindVertexArray(copy.vertexArray);
    if (copy.Refresh(mesh)) Upload(geometry, copy);

    std::size_t first = 0, count = 0;
    // Sections lie end to end in the index buffer, so those before `begin` make up the offset.
    // With sizes 6, 9 and 3, drawing from 1 to 2 gives first = 6 and count = 9.
    for (std::size_t i = 0; i < end; ++i) (i < begin ? first : count) += geometry.sections[i].size();
    if (count > 0) DrawIndices(first, count);
}

void Gpu::DrawIndices(std::size_t first, std::size_t count) {
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the offset into the bound buffer, as GL takes it
        reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    ++drawCalls;
    triangles += static_cast<int>(count / 3);
}

void Gpu::Upload(const Geometry& geometry, const MeshCopy& copy) {
    // Refresh has already stored the new revision. A mesh still at revision 0 counts as fixed, and
    // one that has changed as likely to change again.
    const GLenum usage = copy.revision == 0u ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Fresh storage first: the last frame may still be drawing from the old, and the software rasteriser
    // would wait for it to finish before writing over it.
    const std::size_t size = std::span(geometry.vertices).size_bytes();
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, size, nullptr, usage);
    glBufferSubData(GL_ARRAY_BUFFER, 0, size, geometry.vertices.data());
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));

    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    // Has to hold all the sections together, which are written one after another below.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, geometry.TriangleCount() * 3 * sizeof(std::uint32_t), nullptr,
                 usage);
    std::size_t offset = 0;
    for (const std::span<const std::uint32_t> section : geometry.sections) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, section.size_bytes(), section.data());
        offset += section.size_bytes();
    }
}

void Gpu::Bind(const TexturePtr& texture) {
    if (!texture) return Bind(white_);
    TextureCopy& copy = textures_[texture.get()];
    // The entry may be left from a texture that is gone, with a new one at its address, which must
    // not show the old one's target.
    if (copy.original.expired()) copy.target.reset();
    glBindTexture(GL_TEXTURE_2D, copy.target ? copy.target->ColorTexture() : copy.name);
    // A texture that is drawn into shows its target, and its own pixels are not uploaded.
    if (copy.target || !copy.Refresh(texture)) return;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Size().x, texture->Size().y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, texture->Read().Pixels().data());
    SetSampling(texture->repeats, texture->mipmaps);
    // Smaller levels are made from the pixels just uploaded, so this comes after glTexImage2D.
    if (texture->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

const RenderTarget& Gpu::TargetOf(const TexturePtr& texture) {
    TextureCopy& copy = textures_[texture.get()];
    // The result does not matter here, but the call ties the entry to this texture. Otherwise Bind
    // would take the original for gone and drop the target, and so would BeginFrame.
    copy.Refresh(texture);
    if (!copy.target) copy.target = std::make_unique<RenderTarget>();
    copy.target->Resize(texture->Size());
    return *copy.target;
}

} // namespace gl
