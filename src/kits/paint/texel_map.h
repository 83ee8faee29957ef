#pragma once

#include "engine/graphics/mesh.h"

// Where on a mesh each texel of a square texture lies, for the triangles of one section. Paint is put on
// by place, so this is what turns a sphere in space into texels. Maps are shared by all that draw the mesh.
class TexelMap {
public:
    struct Texel {
        Vec3 position;       // in the mesh's space
        std::uint32_t index; // in the texture, row by row from the lower left
    };

    TexelMap(const Geometry& geometry, std::size_t section, int side);

    // Made on first use; the mesh must not be edited afterwards.
    static const TexelMap& Of(const MeshPtr& mesh, std::size_t section, int side);

    std::span<const Texel> Texels() const { return texels_; }
    const Bounds& Box() const { return box_; }
    int Side() const { return side_; }

private:
    void Rasterise(const Vec3 (&corner)[3], const Vec2 (&uv)[3], std::vector<Vec3>& at,
                   std::vector<bool>& covered) const;

    int side_;
    std::vector<Texel> texels_;
    Bounds box_;
};
