#pragma once

#include <map>

#include "engine/core/random.h"
#include "engine/core/task.h"
#include "outside/mediation/mediation.h"

// What puts the house ads of LocalMediation on the screen.
class HouseAdScreen {
public:
    struct Banner {
        BannerPosition position = BannerPosition::TopCenter;
        int width = 320;
        Color background = kClear;
    };

    virtual ~HouseAdScreen() = default;

    // `creative` is any number, from which the ad is picked. Completes when the player closes the ad, telling
    // whether they saw it through.
    virtual Completion<bool> ShowFullscreen(AdKind kind, int creative) = 0;
    virtual void ShowBanner(const Banner& banner, int creative) = 0;
    virtual void HideBanner() = 0;
};

// An ad network on this machine, with house ads. Its settings give the delays, the fill rate, the revenues,
// how often a display fails, how often a shown ad never tells that it closed, and how long after its window
// goes it does tell; a unit whose floor lies above what an ad would pay stays unfilled. A fullscreen ad
// covers the game as another app's window does.
class LocalMediation final : public Mediation, public Tracked {
public:
    explicit LocalMediation(std::unique_ptr<HouseAdScreen> screen);
    // An ad of its that is still up stops covering the game.
    ~LocalMediation() override;

    void Initialise(const std::vector<std::string>& unitIds) override;
    AdConsent Consent() const override;
    void SetParameter(const std::string&, const std::string&) override {}
    void SetUnitParameter(AdKind kind, const std::string& unitId, const std::string& key,
                          const std::string& value) override;

    void Load(AdKind kind, const std::string& unitId) override;
    bool IsReady(AdKind kind, const std::string& unitId) const override;
    void Show(AdKind kind, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerPosition position, bool adaptive) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void MoveBanner(const std::string& unitId, BannerPosition position) override;
    void SetBannerLook(const std::string& unitId, int width, Color background) override;

private:
    struct Unit {
        AdPtr ad;
        double floor = 0;
        HouseAdScreen::Banner banner;
    };

    Unit& UnitOf(AdKind kind, const std::string& unitId) {
        return units_[static_cast<std::size_t>(kind)][unitId];
    }
    Routine Start();
    Routine Fill(AdKind kind, std::string unitId);
    Routine Present(AdKind kind, std::string unitId);
    void Report(AdKind kind, const std::string& unitId, const AdPtr& ad, bool seenThrough);
    int PickCreative() { return chance_.Int(0, 1 << 20); }

    std::unique_ptr<HouseAdScreen> screen_;
    // Seeded from the application's, so that the timing of ads never changes what the game itself draws.
    RandomGenerator chance_{Random().Bits()};
    std::array<std::map<std::string, Unit>, kAdKinds.size()> units_;
    std::string shownBanner_;
    int bannerCreative_ = 0;
    bool ready_ = false;
    bool fullscreenUp_ = false;
};
