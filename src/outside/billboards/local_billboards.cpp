/*
 * Runs one routine that looks at every running billboard at a fixed interval. For each board it
 * keeps a Showing, which holds the age of the ad, its unbroken time in view and whether it has
 * counted. Changing the ad starts that record afresh; a long enough view raises the impression
 * event with a random revenue.
 */
#include "outside/billboards/local_billboards.h"

#include "engine/core/scheduler.h"
#include "engine/physics/physics.h"
#include "outside/service.h"

namespace {

constexpr float kLookEvery = 0.25f;  // seconds
constexpr float kBoardClearance = 1; // m in front of a board, where its own frame may be

} // namespace

void FromJson(const Json& json, LocalBillboards::Settings& settings) {
    json.Read("revenue", settings.revenue);
    json.Read("secondsInView", settings.secondsInView);
    json.Read("minimumScreenShare", settings.minimumScreenShare);
    json.Read("rotateAfter", settings.rotateAfter);
}

void LocalBillboards::Initialise() {
    // Calling this again while the routine runs does not start a second one, which would age the
    // ads twice as fast.
    if (!watch_) watch_ = Global<Scheduler>().Start(Watch(ServiceSettings<Settings>("billboards")), this);
}

Routine LocalBillboards::Watch(Settings settings) {
    while (true) {
        std::erase_if(showings_, [](const auto& showing) { return !showing.first.Target(); });
        for (std::size_t i = 0; i < Billboard::AllRunning().size(); ++i) {
            Billboard& billboard = *Billboard::AllRunning()[i];
            Showing& showing = showings_[billboard.GetHandle()];
            showing.age += kLookEvery;
            // A new Showing has an infinite age, so a board gets its first ad on the first look.
            if (showing.age > settings.rotateAfter) {
                showing = {.age = 0};
                billboard.adChanged(chance_.Int(0, 1 << 20));
            }
            if (showing.counted) continue;
            // One look out of view starts the count again. With 1 second required, the ad counts
            // on the fourth look in a row.
            showing.inView = InView(billboard, settings) ? showing.inView + kLookEvery : 0;
            showing.counted = showing.inView >= settings.secondsInView;
            if (!showing.counted) continue;
            const BillboardImpression seen{billboard.placementId, "USD",
                                           chance_.Between(settings.revenue.x, settings.revenue.y)};
            Guarded("a handler of an impression", [&] { impression(seen); });
        }
        co_await Seconds(kLookEvery);
    }
}

bool LocalBillboards::InView(const Billboard& billboard, const Settings& settings) const {
    const Ref<Camera> camera = camera_ && camera_->Running() ? camera_ : Camera::OnScreen();
    if (!camera) return false;
    const Object& board = *billboard.object;
    const Vec3 way = board.Position() - camera->object->Position();
    const Vec3 low = camera->WorldToScreen(board.PointToWorld({-billboard.size / 2.f, 0})),
               high = camera->WorldToScreen(board.PointToWorld({billboard.size / 2.f, 0}));
    // A positive product means that the viewer looks along the board's forward, at its front.
    // Corners behind the camera have no usable screen position.
    if (glm::dot(way, board.Forward()) <= 0 || low.z <= 0 || high.z <= 0) return false;

    const Vec2 screen = camera->ViewSize();
    const Rect shown = Rect{low, high}.Intersection({{0, 0}, screen});
    if (shown.Empty() || shown.Size().x * shown.Size().y < settings.minimumScreenShare * screen.x * screen.y)
        return false;
    // The ray stops short of the board, so that its own frame does not count as something in the
    // way.
    return !Physics::Raycast({camera->object->Position(), Normalized(way)},
                             glm::length(way) - kBoardClearance);
}
