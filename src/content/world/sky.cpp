#include "content/world/places.h"
#include "engine/core/random.h"
#include "engine/render/daylight.h"

namespace {

// Half an ellipse on a flat base, white above and in its own shade below.
void Puff(const Shaper& pen, Vec2 radii) {
    const auto corner = [](Vec2 point) {
        return Shaper::Corner{Vec3(point, 0), Lerp(Color::Hex(0xd9e6f5), kWhite, point.y / 0.03f)};
    };
    std::vector<Shaper::Corner> outline{corner({})};
    for (const float angle : Spread(kPi, 0, 10))
        outline.push_back(corner(radii * Vec2(std::cos(angle), std::sin(angle))));
    pen.Face(outline);
}

MeshPtr Clouds() {
    RandomGenerator chance(11);
    ModelDraft draft;
    for (const float bearing : Spread(0, 335, 14)) {
        const Quat direction = Euler(Vec3{-chance.Between(9, 32), bearing + chance.Between(-9, 9), 0});
        const Shaper cloud = Shaper(draft)
                                 .At(direction * kForward * 0.93f, direction)
                                 .Scaled(Vec3(chance.Between(0.7f, 1.3f)));
        for (const float x : Spread(-0.075f, 0.075f, 4)) {
            const float radius = chance.Between(0.045f, 0.065f) - std::abs(x) * 0.25f;
            Puff(cloud.At({x, 0, x * 0.02f}), {radius * 1.15f, radius * (1 - std::abs(x) * 5)});
        }
    }
    return draft.Finish().mesh;
}

} // namespace

void BuildSky(Object& town) {
    // A morning sun in the south-east, high enough to reach over the walls of the halls.
    town.AddChild("Sun", {}, Euler(54, -52, 0))->Add<Sun>();
    town.AddChild("Sky")->Add<Sky>()->clouds = Clouds();
}
