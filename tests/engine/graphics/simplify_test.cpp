/*
 * Builds two meshes and simplifies them with a given cell size: fine flat sheets, which should
 * lose most of their triangles, and a box, which should lose none. What must survive is checked on
 * the result: sections, bounds, normals and colours.
 */
#include "engine/graphics/simplify.h"

#include <gtest/gtest.h>

namespace {

constexpr Color kTopColor{1, 0, 0};

// A level sheet of `steps` by `steps` squares, one metre a side, in `section`.
void AddSheet(Geometry& geometry, std::size_t section, int steps, float height, Color color) {
    const float step = 1.f / static_cast<float>(steps);
    for (int x = 0; x < steps; ++x) {
        for (int z = 0; z < steps; ++z) {
            const auto at = [&](int dx, int dz) {
                return Vertex{{float(x + dx) * step, height, float(z + dz) * step}, kUp, {}, ToPixel(color)};
            };
            // The corners run clockwise seen from above, the side the normal points to.
            geometry.AddQuad(section, at(0, 0), at(0, 1), at(1, 1), at(1, 0));
        }
    }
}

TEST(Simplified, MeltsFineDetailButKeepsTheOutlineAndTheSections) {
    Geometry fine;
    AddSheet(fine, 0, 20, 0, kWhite);
    // Only 0.01 m above the first sheet, far less than a cell, so the sections would melt together
    // if position alone decided.
    AddSheet(fine, 1, 20, 0.01f, kBlack);
    constexpr float kCell = 0.25f;
    const Geometry coarse = Simplified(fine, kCell);

    // The sheets have 2 * 20 * 20 * 2 = 1600 triangles, so at most 160 may remain.
    EXPECT_LE(coarse.TriangleCount() * 10, fine.TriangleCount());
    ASSERT_EQ(coarse.sections.size(), 2U);
    EXPECT_FALSE(coarse.sections[1].empty());
    Bounds before, after;
    for (const Vertex& vertex : fine.vertices) before.Add(vertex.position);
    for (const Vertex& vertex : coarse.vertices) after.Add(vertex.position);
    // Each corner moves to the middle of what its cube holds.
    EXPECT_LT(glm::distance(before.min, after.min), kCell * 0.75f);
    EXPECT_LT(glm::distance(before.max, after.max), kCell * 0.75f);
    for (const Vertex& vertex : coarse.vertices) EXPECT_NEAR(vertex.normal.y, 1, 1e-5f);
}

TEST(Simplified, KeepsTheCornersOfABoxSharpAndItsColoursApart) {
    Geometry box;
    for (const Vec3& normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        const Color color = normal == kUp ? kTopColor : kWhite;
        const auto corner = [&](float x, float y) {
            // The rotation sends forward to the inside of the box, so a depth of -0.5 puts the
            // face half a metre out along its normal.
            return Vertex{LookRotation(-normal) * Vec3(x, y, -0.5f), normal, {}, ToPixel(color)};
        };
        box.AddQuad(0, corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f));
    }
    const Geometry same = Simplified(box, 0.2f);
    // The corners are 1 m apart and the cells 0.2 m, so there is nothing to melt.
    EXPECT_EQ(same.TriangleCount(), box.TriangleCount());
    for (const Vertex& vertex : same.vertices) {
        // The product is zero only if the normal lies along one axis. Averaging the three faces at
        // a corner would give about 0.78.
        EXPECT_NEAR(glm::length(glm::abs(vertex.normal) - Vec3(1, 0, 0)) *
                        glm::length(glm::abs(vertex.normal) - Vec3(0, 1, 0)) *
                        glm::length(glm::abs(vertex.normal) - Vec3(0, 0, 1)),
                    0, 1e-5f);
        EXPECT_EQ(vertex.color == ToPixel(kTopColor), vertex.normal.y > 0.5f);
    }
}

} // namespace
