#pragma once

#include <optional>
#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl/objects.h"

namespace gl {

// The context's copies of meshes and textures: made when first drawn, renewed when the original has changed,
// and dropped when it is gone. It also counts what is drawn.
class Gpu {
public:
    Gpu();

    void BeginFrame();

    void DrawSections(const MeshPtr& mesh, std::size_t begin, std::size_t end);
    // From the vertex array that is bound.
    void DrawIndices(std::size_t first, std::size_t count);
    // To the active unit. No texture is plain white.
    void Bind(const TexturePtr& texture);
    // From now on the texture shows what is drawn into this.
    const RenderTarget& TargetOf(const TexturePtr& texture);

    int drawCalls = 0, triangles = 0;

private:
    template <class Original>
    struct Copy {
        std::weak_ptr<Original> original;
        std::optional<std::uint32_t> revision;

        // Whether it has to be renewed. A new original may lie at the address of one that is gone.
        bool Refresh(const std::shared_ptr<Original>& now) {
            if (!original.expired() && revision == now->Revision()) return false;
            original = now;
            revision = now->Revision();
            return true;
        }
    };

    struct MeshCopy : Copy<Mesh> {
        VertexArrayName vertexArray;
        BufferName vertices, indices;
    };

    struct TextureCopy : Copy<Texture> {
        TextureName name;
        std::unique_ptr<RenderTarget> target;
    };

    static void Upload(const Geometry& geometry, const MeshCopy& copy);

    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    TexturePtr white_ = std::make_shared<Texture>(Bitmap({1, 1}));
};

} // namespace gl
