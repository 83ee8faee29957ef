/*
 * Imitates an ad network with house ads, random chances and delays taken from the settings. Load
 * starts Fill, which puts an ad into its unit after a wait; Show starts Present, which takes it
 * out again and follows it until it closes. Outcomes reach the game through the events of each ad
 * kind. Banners skip Present: they are drawn directly from the unit, and their ad stays in it.
 * Routines run with this object as owner and share its units and flags.
 */
#include "outside/mediation/local_mediation.h"

#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "outside/service.h"

namespace {

struct NetworkSettings {
    float startDelay = 0;
    Vec2 loadDelay; // seconds, from and to
    float fillRate = 1;
    float displayFailureRate = 0;
    float silentRate = 0;  // of the fullscreen ads shown, those that never tell how they ended
    float reportDelay = 0; // seconds after its window goes that an ad tells how it ended; 0: before it goes
    Vec2 fullscreenRevenue, bannerRevenue;
    std::string floorKey;
    AdConsent consent;
};

void FromJson(const Json& json, NetworkSettings& settings) {
    // A new setting must be listed here as well as read below.
    json.AllowOnly({"startDelay", "loadDelay", "fillRate", "displayFailureRate", "silentRate", "reportDelay",
                    "fullscreenRevenue", "bannerRevenue", "floorKey", "consentRequired", "consentGiven"});
    json.Read("startDelay", settings.startDelay);
    json.Read("loadDelay", settings.loadDelay);
    json.Read("fillRate", settings.fillRate);
    json.Read("displayFailureRate", settings.displayFailureRate);
    json.Read("silentRate", settings.silentRate);
    json.Read("reportDelay", settings.reportDelay);
    json.Read("fullscreenRevenue", settings.fullscreenRevenue);
    json.Read("bannerRevenue", settings.bannerRevenue);
    json.Read("floorKey", settings.floorKey);
    json.Read("consentRequired", settings.consent.required);
    json.Read("consentGiven", settings.consent.given);
}

NetworkSettings Settings() { return ServiceSettings<NetworkSettings>("mediation"); }

// Indexed by the value of AdKind, so the order must match that enum.
constexpr std::array kFormatNames = {"INTERSTITIAL", "REWARDED", "BANNER", "RECTANGLE"};

} // namespace

LocalMediation::LocalMediation(std::unique_ptr<HouseAdScreen> screen) : screen_(std::move(screen)) {}
// Waiting routines would otherwise resume into members that no longer exist.
LocalMediation::~LocalMediation() { Global<Scheduler>().StopAll(*this); }

void LocalMediation::Initialise(const std::vector<std::string>&) { Global<Scheduler>().Start(Start(), this); }
AdConsent LocalMediation::Consent() const { return Settings().consent; }

Routine LocalMediation::Start() {
    co_await UnscaledSeconds(Settings().startDelay);
    ready_ = true;
    initialised(Consent());
}

void LocalMediation::SetUnitParameter(AdKind kind, const std::string& unitId, const std::string& key,
                                      const std::string& value) {
    // Other keys are ignored. A value that is not a number sets the floor to 0.
    if (key == Settings().floorKey) UnitOf(kind, unitId).floor = ParseNumber<double>(value).value_or(0);
}

void LocalMediation::Load(AdKind kind, const std::string& unitId) {
    Global<Scheduler>().Start(Fill(kind, unitId), this);
}

// The identifier is taken by value because the routine outlives the call that started it.
Routine LocalMediation::Fill(AdKind kind, std::string unitId) {
    const NetworkSettings settings = Settings();
    co_await UnscaledSeconds(chance_.Between(settings.loadDelay.x, settings.loadDelay.y));

    Unit& unit = UnitOf(kind, unitId);
    const Vec2 range = kind == AdKind::Interstitial || kind == AdKind::Rewarded ? settings.fullscreenRevenue
                                                                                : settings.bannerRevenue;
    const double bid = chance_.Between(range.x, range.y);
    if (!ready_)
        co_return Events(kind).loadFailed(unitId, {"NotInitialised", "The network has not been started."});
    if (!Device::Online()) co_return Events(kind).loadFailed(unitId, {"NoNetwork", "The device is offline."});
    // An ad that is still waiting is kept with its old bid and announced again, so loading twice
    // does not replace it.
    if (!unit.ad) {
        // With a floor of 0.02, a bid of 0.015 counts as no fill.
        if (!chance_.Chance(settings.fillRate) || bid < unit.floor) {
            co_return Events(kind).loadFailed(unitId, {"NoFill", "No ad was bid for this unit."});
        }
        unit.ad =
            std::make_shared<LoadedAd>(unitId, "House", kFormatNames[static_cast<std::size_t>(kind)], bid);
    }
    Events(kind).loaded(unitId, AdPtr(unit.ad));
}

bool LocalMediation::IsReady(AdKind kind, const std::string& unitId) const {
    const auto& units = units_[static_cast<std::size_t>(kind)];
    const auto unit = units.find(unitId);
    return unit != units.end() && unit->second.ad;
}

void LocalMediation::Show(AdKind kind, const std::string& unitId) {
    Global<Scheduler>().Start(Present(kind, unitId), this);
}

Routine LocalMediation::Present(AdKind kind, std::string unitId) {
    AdEvents& events = Events(kind);
    const NetworkSettings settings = Settings();
    // Taking the ad out means that one load serves one attempt, even if drawing it then fails.
    // While another fullscreen ad is up, the unit is left alone and keeps its ad.
    const AdPtr ad = fullscreenUp_ ? nullptr : std::exchange(UnitOf(kind, unitId).ad, nullptr);
    if (!ad || chance_.Chance(settings.displayFailureRate)) {
        // The wait keeps the failure from reaching its handlers in the frame of the Show call.
        co_await NextFrame();
        co_return events.displayFailed(unitId,
                                       ad ? AdError{"DisplayFailed", "The ad could not be drawn."}
                                          : AdError{"NotReady", "No ad can be shown for this unit now."});
    }

    // Drawn only when asked for, so that a network that always answers keeps its sequence of chances.
    const bool silent = settings.silentRate > 0 && chance_.Chance(settings.silentRate);
    // Set before the first wait, so a second Show in the same frame is refused.
    fullscreenUp_ = true;
    const Completion<bool> closed = screen_->ShowFullscreen(kind, PickCreative());
    // Over the game until the ad closes, or until this network goes with it still up.
    std::optional<Application::Cover> window(std::in_place);
    co_await NextFrame();
    Guarded("a handler of an ad's revenue", [&] { events.revenuePaid(unitId, ad); });
    const bool seenThrough = co_await closed;
    // Cleared before the report, so a handler of the ad's end can show the next one.
    fullscreenUp_ = false;
    // With a delay, the game is uncovered first and hears of the end later. Without one, the cover
    // stays until the handlers have run.
    if (settings.reportDelay > 0) {
        window.reset();
        co_await UnscaledSeconds(settings.reportDelay);
    }
    // A silent ad reports neither its reward nor its end, though it has already paid its revenue.
    if (!silent) Report(kind, unitId, ad, seenThrough);
}

// A handler that throws must not keep the others from hearing of the reward or of the ad's end.
void LocalMediation::Report(AdKind kind, const std::string& unitId, const AdPtr& ad, bool seenThrough) {
    const auto tell = [&](Event<const std::string&, const AdPtr&>& event, const char* what) {
        event.ForEach([&](const auto& handler) { Guarded(what, [&] { handler(unitId, ad); }); });
    };
    AdEvents& events = Events(kind);
    // The reward goes out before the end, so a handler of the end can already know whether it was
    // earned.
    if (seenThrough && kind == AdKind::Rewarded) tell(events.rewardEarned, "a handler of an ad's reward");
    tell(events.hidden, "a handler of an ad's end");
}

void LocalMediation::CreateBanner(const std::string& unitId, BannerPosition position, bool) {
    // A new banner is not on screen yet, so this just stores the position.
    MoveBanner(unitId, position);
}

void LocalMediation::ShowBanner(const std::string& unitId) {
    const Unit& unit = UnitOf(AdKind::Banner, unitId);
    // The test for an ad comes first, so a failed call leaves the shown banner's name alone.
    // Showing the same banner again stops here and pays nothing more.
    if (!unit.ad || std::exchange(shownBanner_, unitId) == unitId) return;
    screen_->ShowBanner(unit.banner, bannerCreative_ = PickCreative());
    Events(AdKind::Banner).revenuePaid(unitId, AdPtr(unit.ad));
}

void LocalMediation::HideBanner(const std::string& unitId) {
    // Hiding a unit that is not on screen must not take down another unit's banner.
    if (shownBanner_ != unitId) return;
    shownBanner_.clear();
    screen_->HideBanner();
}

void LocalMediation::MoveBanner(const std::string& unitId, BannerPosition position) {
    HouseAdScreen::Banner& banner = UnitOf(AdKind::Banner, unitId).banner;
    banner.position = position;
    // Passes the creative already on screen, so moving a banner does not change its ad.
    if (shownBanner_ == unitId) screen_->ShowBanner(banner, bannerCreative_);
}

// Stores the look without redrawing; the next ShowBanner or MoveBanner that draws passes it to the
// screen.
void LocalMediation::SetBannerLook(const std::string& unitId, int width, Color background) {
    HouseAdScreen::Banner& banner = UnitOf(AdKind::Banner, unitId).banner;
    banner.width = width;
    banner.background = background;
}
