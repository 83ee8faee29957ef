#pragma once

#include "content/models/finishes.h"
#include "content/models/model_draft.h"
#include "content/models/palette.h"

enum class Shading { Faceted, Smooth };

// A pen that adds shapes to a draft, from some place and in some material (matt at first). It is a small
// value: At, Mirrored and With give another pen and leave this one as it is.
//
//     ModelDraft draft;
//     const Shaper stool(draft);
//     stool.Box({0, 0.45f, 0}, {0.4f, 0.05f, 0.4f}, Palette::kWood, 0.01f);
//     for (const Shaper& side : stool.With(Finishes::Get().metal).BothSides()) side.Rod(...);
//     object->Add<MeshRenderer>(draft.Finish());
class Shaper {
public:
    struct Corner {
        Vec3 position;
        Color color;
    };
    using Ring = std::vector<Vec3>;

    explicit Shaper(ModelDraft& draft, const Mat4& matrix = Mat4(1));

    Shaper At(Vec3 position, float yaw = 0) const { return At(position, Euler(0, yaw, 0)); }
    Shaper At(Vec3 position, Quat rotation) const { return Within(ComposeMatrix(position, rotation)); }
    Shaper Scaled(Vec3 scale) const { return Within(ComposeMatrix({}, {}, scale)); }
    // Left for right.
    Shaper Mirrored() const { return Scaled({-1, 1, 1}); }
    std::array<Shaper, 2> BothSides() const { return {*this, Mirrored()}; }
    Shaper With(MaterialPtr material) const;
    // For a model seen from afar: rounded shapes keep only their corners, and round ones few sides.
    Shaper Plain() const;

    // Flat shapes. A face is convex, and clockwise as seen from its front.

    void Face(const Ring& corners, Color color) const;
    void Face(const std::vector<Corner>& corners) const;
    // Upright and seen looking along z; a texture covers it once.
    void Panel(Vec3 center, Vec2 size, Color color) const { Panel(center, size, color, color); }
    void Panel(Vec3 center, Vec2 size, Color bottom, Color top) const;
    // Level and seen from above.
    void Patch(Vec3 center, Vec2 size, Color color) const;
    void Disc(Vec3 center, float radius, Color middle, Color rim, int sides = 12) const;

    // Solids

    void Box(Vec3 center, Vec3 size, Color color, float chamfer = 0) const;
    // A box that stands on `foot`: it has no underside, and darkens towards the ground.
    void Block(Vec3 foot, Vec3 size, Color color, float chamfer = 0) const;
    // A bar with open ends; `section` is its width and height.
    void Beam(Vec3 from, Vec3 to, Vec2 section, Color color) const;
    void Rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 8) const;
    void Ball(Vec3 center, Vec3 radii, Color color, int sides = 8, Shading shading = Shading::Smooth) const;
    // Turns a profile of (radius, height) around y. Going up, it faces outwards. Smooth is smooth around the
    // axis only, so the profile keeps its edges.
    void Lathe(const std::vector<Vec2>& profile, Color color, int sides = 12,
               Shading shading = Shading::Smooth) const;
    // Any simple outline in x and y, drawn out along z to either side.
    void Extrude(std::vector<Vec2> outline, float depth, Color color) const;
    // A skin over closed rings of equally many points, each anticlockwise as seen from beyond the last ring.
    // The colour goes from `first` to `last`.
    void Loft(const std::vector<Ring>& rings, Color first, Color last, Shading shading) const;
    // The same over open rows, for a piece of a surface.
    void Sheet(const std::vector<Ring>& rows, Color first, Color last, Shading shading) const;
    // The same with given normals and colours. It faces the way that its normals do.
    void Sheet(const std::vector<std::vector<Vertex>>& rows) const;
    // A round pipe with open ends. One that ends where it begins is a ring.
    void Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6) const;
    // Around y.
    void Hoop(float radius, float thickness, Color color, int sides = 16) const;
    // A box with well rounded edges, shaded as one curve.
    void Cushion(Vec3 center, Vec3 size, Color color, float rounding) const;

private:
    Shaper Within(const Mat4& matrix) const;
    std::uint32_t AddVertex(Vec3 position, Vec3 normal, Color color, Vec2 uv = {}) const;
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    void Skin(const std::vector<Ring>& rows, Color first, Color last, Shading shading, bool closed) const;
    void Cap(Ring ring, Color color) const;

    ModelDraft* draft_;
    Mat4 matrix_;
    glm::mat3 normalMatrix_;
    bool mirrored_;
    MaterialPtr material_ = Finishes::Get().matt;
    bool plain_ = false;

    int Sides(int sides) const { return plain_ ? std::min(sides, kPlainSides) : sides; }
    static constexpr int kPlainSides = 5;
};
