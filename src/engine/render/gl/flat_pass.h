#pragma once

#include "engine/graphics/flat_draw_list.h"
#include "engine/render/gl/gpu.h"

namespace gl {

// Draws in the plane of the target that is bound.
class FlatPass {
public:
    explicit FlatPass(Gpu& gpu);

    void Draw(const FlatDrawList& list, Int2 targetSize);
    // Fills the target with a picture of any size.
    void Stretch(const RenderTarget& picture, bool filterEdges);

private:
    Gpu& gpu_;
    Program textured_, plain_, stretch_, edgeFilter_;
    VertexArrayName vertexArray_, noVertices_;
    BufferName corners_, indices_;
};

} // namespace gl
