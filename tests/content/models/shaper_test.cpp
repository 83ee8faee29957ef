/*
 * Builds each solid turned by 30 degrees, on either of the two sides that BothSides gives, and
 * adds up the volume its triangles enclose. Comparing that with a volume worked out by hand tests
 * the winding and the closure of the surface together, while a check on each triangle ties its
 * winding to the stored normal.
 */
#include "content/models/shaper.h"

#include "support/engine_test.h"

namespace {

using ShaperTest = EngineTest;

// The volume comes out right only if the surface is closed and every triangle faces outwards.
TEST_F(ShaperTest, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // The four-sided rod of radius 1 has a square section of area 2, so a length of 2 gives 4. The
    // cone on the same base, 3 high, gives 2 * 3 / 3 = 2.
    const struct {
        const char* name;
        void (*make)(const Shaper&);
        float volume;
    } cases[] = {
        {"box", [](const Shaper& s) { s.Box({1, 2, 3}, {1, 2, 3}, kWhite); }, 6},
        {"chamfered box", [](const Shaper& s) { s.Box({}, Vec3(2), kWhite, 0.1f); }, 7.885f},
        {"block on the ground", [](const Shaper& s) { s.Block({}, Vec3(2), kWhite, 0.1f); }, 7.923f},
        {"rod", [](const Shaper& s) { s.Rod({}, {0, 0, 2}, 1, kWhite, 4); }, 4},
        {"beam, less its ends", [](const Shaper& s) { s.Beam({}, {3, 0, 0}, {1, 1}, kWhite); }, 2},
        {"cone", [](const Shaper& s) { s.Lathe({{0, 0}, {1, 0}, {0, 3}}, kWhite, 4); }, 2},
        {"ball", [](const Shaper& s) { s.Ball({}, Vec3(1), kWhite, 96); }, 4.18f},
        {"concave outline",
         [](const Shaper& s) { s.Extrude({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2, kWhite); }, 6},
    };
    for (const auto& [name, make, expected] : cases) {
        for (const int side : {0, 1}) {
            ModelDraft draft;
            make(Shaper(draft).At({}, 30).BothSides()[side]);
            const Geometry geometry = draft.Finish().mesh->Read();
            const Geometry::Section& indices = geometry.sections.at(0);
            float volume = 0;
            for (std::size_t i = 0; i < indices.size(); i += 3) {
                const Vertex& a = geometry.vertices[indices[i]];
                const Vec3 area = glm::cross(geometry.vertices[indices[i + 1]].position - a.position,
                                             geometry.vertices[indices[i + 2]].position - a.position);
                // The signed volume of the tetrahedron between the origin and this triangle: faces
                // turned away from the origin add, those turned towards it subtract.
                volume += glm::dot(a.position, area) / 6;
                // Being strict, this also fails on a triangle without area.
                ASSERT_GT(glm::dot(area, a.normal), 0) << name;
            }
            EXPECT_NEAR(volume, expected, 0.01f) << name;
        }
    }
}

} // namespace
