/*
 * Makes two contact sheets of the town, one for each list of viewpoints. SheetOf wraps a list in a
 * function that visits the town once, shoots the views in order, and prints what each picture cost
 * to draw.
 */
#include "content/world/town.h"
#include "gallery/sheets.h"

namespace {

struct View {
    const char* name;
    Vec2 from, towards; // x and z
    // The height of the camera alone. The target stays at 1.7, so the default looks level, while a
    // view from 55 looks down.
    float height = 1.7f;
};

constexpr View kIndoors[] = {
    {"bedroom", {-40.2f, -35.5f}, {-35, -33}}, {"living room", {-34.8f, -34}, {-28, -33}},
    {"workshop", {-23, -32}, {-8, -37}},       {"shutter", {-19, -40}, {-10, -26}},
    {"first line", {-22, -3}, {-17, 12}},      {"factory hall", {26, 40}, {0, 10}},
    {"dealership", {-24, -70}, {-23, -80}},    {"parts shop", {2, -65}, {1, -74}},
    {"tuning bay", {24, -70}, {27, -84}},
};

constexpr View kOutdoors[] = {
    {"yard", {-13, -25}, {0, -4}},           {"workshop and gate", {14, -8}, {-6, -30}},
    {"main street", {46, -48}, {0, -58}},    {"shops", {-140, -48}, {-90, -56}},
    {"cottages", {-52, 70}, {-60, 110}},     {"park", {-86, -12}, {-100, 0}},
    {"drift lot", {50, -4}, {100, 4}},       {"quay", {22, -161}, {-6, -190}},
    {"across the town", {150, 150}, {0, 0}}, {"ring road", {-148, -152}, {0, -130}},
    {"house", {-46, -52}, {-26, -38}},       {"from above", {70, -130}, {0, -20}, 55},
};

ContactSheet SheetOf(std::string name, std::span<const View> views) {
    constexpr float kFieldOfView = 60, kTargetHeight = 1.7f;
    // Captures the span, not the views themselves, so the list must outlive the sheet. The
    // constant arrays above do; a local array would be gone before the sheet is shot.
    return {std::move(name), {640, 360}, 3, [views](Studio& studio) {
                studio.Visit(BuildTown);
                for (const auto& [view, from, towards, height] : views) {
                    studio.ShootFrom({from.x, height, from.y}, {towards.x, kTargetHeight, towards.y},
                                     kFieldOfView);
                    // Read straight after the shot, so that the numbers belong to the view printed
                    // beside them.
                    const Renderer::Stats cost = studio.Cost();
                    fmt::print("{:20}{:6} triangles{:5} draw calls\n", view, cost.triangles, cost.drawCalls);
                }
            }};
}

} // namespace

std::vector<ContactSheet> PlaceSheets() {
    return {SheetOf("indoors", kIndoors), SheetOf("outdoors", kOutdoors)};
}
