#include "content/models/cars/car_model.h"

#include "kits/paint/texel_map.h"
#include "support/engine_test.h"

namespace {

using CarModelTest = EngineTest;

std::size_t Triangles(const Model& model) { return model.mesh->Read().TriangleCount(); }

// Of the texels under the painted triangles, the share that lies under more than one.
float PaintOverlap(const Model& model) {
    constexpr int kSide = 256;
    const std::size_t painted =
        std::ranges::find(model.materials, CarLook::Blank().paint) - model.materials.begin();
    // A model without paint has nothing that could overlap, so a piece of this kind passes.
    if (painted == model.materials.size()) return 0;
    const Geometry& geometry = model.mesh->Read();
    const Geometry::Section& section = geometry.sections[painted];
    // Twice the signed area of the triangle: its sign tells on which side of the line from a to b
    // the point lies.
    const auto turn = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };

    std::vector<int> layers(kSide * kSide);
    for (std::size_t i = 0; i < section.size(); i += 3) {
        const auto corner = [&](int k) { return geometry.vertices[section[i + k]].uv * float(kSide); };
        const Vec2 a = corner(0), b = corner(1), c = corner(2);
        const Int2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        // A triangle that leaves the texture counts as complete overlap, so the test fails for it.
        // A coordinate of exactly 1 is outside too, as it gives 256 on a side of 256.
        if (low.x < 0 || low.y < 0 || high.x >= kSide || high.y >= kSide) return 1;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                // The centre of the texel is inside when the three turns have the same sign, which
                // holds for either winding. A centre exactly on an edge counts for neither
                // neighbour, so triangles that merely share an edge do not overlap.
                layers[y * kSide + x] +=
                    turn(a, b, p) * turn(b, c, p) > 0 && turn(b, c, p) * turn(c, a, p) > 0;
            }
        }
    }
    // For example, 3 doubly covered texels of 3,000 painted ones give 0.001, within the 0.002 that
    // the test allows.
    return float(std::ranges::count_if(layers, [](int n) { return n > 1; })) /
           float(std::ranges::count_if(layers, [](int n) { return n > 0; }));
}

TEST_F(CarModelTest, EveryStyleKeepsToItsBudgets) {
    for (const CarStyle style : kCarStyles) {
        CarModel& car = CarModel::Of(style);
        SCOPED_TRACE(car.shape.name);
        EXPECT_LE(Triangles(car.Whole()), 8000);
        EXPECT_LE(car.Whole().materials.size(), 5);
        EXPECT_LE(Triangles(car.Far()), 400);
        // The wheels must touch the ground: the lowest point of the whole car lies at height 0, to
        // within a centimetre.
        EXPECT_NEAR(car.Whole().mesh->LocalBounds().min.y, 0, 0.01f);
    }
}

// The renderer puts the middle mesh under the near model's materials, section by section.
TEST_F(CarModelTest, MiddleModelsStandInForTheNearOnes) {
    for (const CarStyle style : kCarStyles) {
        CarModel& car = CarModel::Of(style);
        SCOPED_TRACE(car.shape.name);
        for (const bool withWheels : {false, true}) {
            const Model& near = withWheels ? car.Whole() : car.Body();
            const Geometry& middle = car.Middle(withWheels)->Read();
            // Sections are matched to materials by index, so a section that has become empty must
            // still be there, or the later ones would take the wrong material.
            ASSERT_EQ(middle.sections.size(), near.materials.size());
            EXPECT_FALSE(middle.sections[0].empty());
            EXPECT_LE(middle.TriangleCount(), Triangles(near) / 2);
            EXPECT_THAT(car.Middle(withWheels)->LocalBounds().min,
                        IsNear(near.mesh->LocalBounds().min, 0.02f));
            EXPECT_THAT(car.Middle(withWheels)->LocalBounds().max,
                        IsNear(near.mesh->LocalBounds().max, 0.02f));
        }
        EXPECT_EQ(car.MiddleWheel(true)->Read().sections.size(), car.Wheel(true).materials.size());
        EXPECT_LE(car.MiddleWheel(true)->Read().TriangleCount(), 120);
    }
}

TEST_F(CarModelTest, PaintHasItsOwnPlaceOnTheTexture) {
    for (const CarStyle style : {CarStyle::Hatchback, CarStyle::Sedan, CarStyle::Sports}) {
        CarModel& car = CarModel::Of(style);
        SCOPED_TRACE(car.shape.name);
        EXPECT_LT(PaintOverlap(car.Body()), 0.002f);
        EXPECT_LT(PaintOverlap(car.Shell()), 0.002f);
        // Each piece is checked by itself, so this tells of overlap within a piece and not between
        // two pieces.
        for (const CarPiece& piece : car.Pieces()) EXPECT_LT(PaintOverlap(piece.model), 0.002f) << piece.name;
    }
}

// Paint is sprayed by place on the near model's texture, through its texel map. Wherever the middle model
// is seen, the texel that it shows there must be one that such a spray puts there.
TEST_F(CarModelTest, MiddleModelsShowThePaintWhereItIsSprayed) {
    constexpr int kSide = 256;       // texels, as a car's paint
    constexpr float kApart = 0.06f;  // m: the coarser curves of the middle model, and a texel or two
    constexpr float kMostly = 0.98f; // of the places sampled: a few at the ends of the sills fall in seams
    // Weights of the three corners, each set adding up to 1: the middle of the triangle and a
    // place towards each corner. They stay off the edges, where a texel may belong to the
    // neighbour.
    const Vec3 kPlaces[] = {Vec3(1.f / 3), {0.7f, 0.15f, 0.15f}, {0.15f, 0.7f, 0.15f}, {0.15f, 0.15f, 0.7f}};
    for (const CarStyle style : kCarStyles) {
        CarModel& car = CarModel::Of(style);
        for (const bool withWheels : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", car.shape.name, withWheels ? " with wheels" : ""));
            const Model& near = withWheels ? car.Whole() : car.Body();
            const std::size_t paint =
                std::ranges::find(near.materials, CarLook::Blank().paint) - near.materials.begin();
            ASSERT_LT(paint, near.materials.size());
            const TexelMap map(near.mesh->Read(), paint, kSide);
            // Texels that the near model's paint does not reach stay empty, and a sample that
            // falls on one counts as wrong.
            std::vector<std::optional<Vec3>> sprayedAt(std::size_t(kSide) * kSide);
            for (const TexelMap::Texel& texel : map.Texels()) sprayedAt[texel.index] = texel.position;

            const Geometry& middle = car.Middle(withWheels)->Read();
            const Geometry::Section& section = middle.sections[paint];
            ASSERT_FALSE(section.empty());
            std::size_t samples = 0, right = 0;
            for (std::size_t i = 0; i < section.size(); i += 3) {
                const Vertex *a = &middle.vertices[section[i]], *b = &middle.vertices[section[i + 1]],
                             *c = &middle.vertices[section[i + 2]];
                for (const Vec3 w : kPlaces) {
                    // The same weights blend the position and, below, the texture coordinate, so
                    // both speak of one point on the middle model.
                    const Vec3 place = a->position * w.x + b->position * w.y + c->position * w.z;
                    const Int2 texel =
                        glm::clamp(Int2(glm::floor((a->uv * w.x + b->uv * w.y + c->uv * w.z) * float(kSide))),
                                   Int2(0), Int2(kSide - 1));
                    const std::optional<Vec3>& sprayed = sprayedAt[std::size_t(texel.y) * kSide + texel.x];
                    ++samples;
                    // Right when the near model has paint at this texel and its place in space is
                    // within 6 cm of where the middle model shows it.
                    right += sprayed && glm::distance(*sprayed, place) < kApart;
                }
            }
            EXPECT_GT(float(right) / float(samples), kMostly);
        }
    }
}

TEST_F(CarModelTest, PiecesOnTheirMountsMakeTheWholeCar) {
    for (const auto [style, count] : {std::pair(CarStyle::Hatchback, 14u), {CarStyle::Sedan, 16u}}) {
        CarModel& car = CarModel::Of(style);
        ASSERT_EQ(car.Pieces().size(), count);
        // Starts from the bare shell and grows by each piece's box, moved from the piece's own
        // space to its mount. A wrong mount at the outside of the car would push the bounds away
        // from those of the whole car; one well inside would not show here.
        Bounds assembled = car.Shell().mesh->LocalBounds();
        for (const CarPiece& piece : car.Pieces())
            assembled.Add(piece.box.Transformed(ComposeMatrix(piece.mount, {})));
        EXPECT_THAT(assembled.min, IsNear(car.Whole().mesh->LocalBounds().min, 0.005f));
        EXPECT_THAT(assembled.max, IsNear(car.Whole().mesh->LocalBounds().max, 0.005f));
        // A sport hood must fit where the standard one was, so that the two can be swapped without
        // moving anything.
        EXPECT_EQ(car.Piece(CarPart::Hood, PartVariant::Sport).mount, car.Piece(CarPart::Hood).mount);
    }
    // The hatchback has no such door, and asking for it throws instead of giving an empty piece.
    EXPECT_THROW(CarModel::Of(CarStyle::Hatchback).Piece(CarPart::LeftRearDoor), std::out_of_range);
}

} // namespace
