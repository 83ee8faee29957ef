#include "content/models/cars/car_model.h"

#include "support/engine_test.h"

namespace {

using CarModelTest = EngineTest;

std::size_t Triangles(const Model& model) { return model.mesh->Read().TriangleCount(); }

// Of the texels under the painted triangles, the share that lies under more than one.
float PaintOverlap(const Model& model) {
    constexpr int kSide = 256;
    const std::size_t painted =
        std::ranges::find(model.materials, CarLook::Blank().paint) - model.materials.begin();
    if (painted == model.materials.size()) return 0;
    const Geometry& geometry = model.mesh->Read();
    const Geometry::Section& section = geometry.sections[painted];
    const auto turn = [](Vec2 a, Vec2 b, Vec2 p) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };

    std::vector<int> layers(kSide * kSide);
    for (std::size_t i = 0; i < section.size(); i += 3) {
        const auto corner = [&](int k) { return geometry.vertices[section[i + k]].uv * float(kSide); };
        const Vec2 a = corner(0), b = corner(1), c = corner(2);
        const Int2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        if (low.x < 0 || low.y < 0 || high.x >= kSide || high.y >= kSide) return 1;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                layers[y * kSide + x] +=
                    turn(a, b, p) * turn(b, c, p) > 0 && turn(b, c, p) * turn(c, a, p) > 0;
            }
        }
    }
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
        EXPECT_LT(PaintOverlap({car.Middle(false), car.Body().materials}), 0.002f);
        EXPECT_LT(PaintOverlap(car.Shell()), 0.002f);
        for (const CarPiece& piece : car.Pieces()) EXPECT_LT(PaintOverlap(piece.model), 0.002f) << piece.name;
    }
}

TEST_F(CarModelTest, PiecesOnTheirMountsMakeTheWholeCar) {
    for (const auto [style, count] : {std::pair(CarStyle::Hatchback, 14u), {CarStyle::Sedan, 16u}}) {
        CarModel& car = CarModel::Of(style);
        ASSERT_EQ(car.Pieces().size(), count);
        Bounds assembled = car.Shell().mesh->LocalBounds();
        for (const CarPiece& piece : car.Pieces())
            assembled.Add(piece.box.Transformed(ComposeMatrix(piece.mount, {})));
        EXPECT_THAT(assembled.min, IsNear(car.Whole().mesh->LocalBounds().min, 0.005f));
        EXPECT_THAT(assembled.max, IsNear(car.Whole().mesh->LocalBounds().max, 0.005f));
        EXPECT_EQ(car.Piece(CarPart::Hood, PartVariant::Sport).mount, car.Piece(CarPart::Hood).mount);
    }
    EXPECT_THROW(CarModel::Of(CarStyle::Hatchback).Piece(CarPart::LeftRearDoor), std::out_of_range);
}

} // namespace
