/*
 * Draws the game's own ads in three forms: a fullscreen ad, a banner, and billboards in the town.
 * All use the same poster, drawn from a small table of creatives and scaled by the height of its
 * headline. A fullscreen ad holds the game while it is enabled and reports through a Completion
 * whether it was watched to the end. The fullscreen ad and the banner are kept when the scene
 * changes, whereas a billboard belongs to its place in the town.
 */
#include "content/screens/house_ads.h"

#include "content/screens/pane.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio_mixer.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "kits/translation/translations.h"

namespace {

constexpr int kFullscreenOrder = 40000, kBannerOrder = 900;
constexpr int kRewardAfter = 5;        // seconds
constexpr Vec2 kBannerSize{1.25f, 60}; // units to the service's width, and height

struct Creative {
    const char* key; // of the headline; the slogan's has "Slogan" after it
    const char* icon;
    Color color;
};

constexpr Creative kCreatives[] = {{"AdTyres", "car", Palette::kBlue},
                                   {"AdCoffee", "coffee", Palette::kTerracotta},
                                   {"AdPaint", "format-paint", Palette::kPlum},
                                   {"AdTools", "wrench", Palette::kTeal}};

// An icon beside a headline and a slogan, on the creative's colour. `unit` is the height of the headline.
Pane AddPoster(const Pane& parent, int number, float unit) {
    // The remainder is taken unsigned, so any number gives a valid entry: 5 gives the second, and
    // even -1 gives the fourth.
    const Creative& creative = kCreatives[number % std::size(kCreatives)];
    const Pane poster = parent.Group("Poster").Stretch().Tinted(creative.color);
    const Pane message = poster.Group("Message").Stretch({unit * 0.5f, 0}).Row(unit * 0.5f);
    message.Group("Badge")
        .Size(Vec2(unit * 2.3f))
        .Backed(Theme::Shape::Disc, kWhite)
        .Icon("Icon", creative.icon, unit * 1.4f)
        .Tinted(creative.color);
    const Pane words = message.Group("Words").Grow().Column(0);
    words.Label("Headline", creative.key)
        .FontSize(unit)
        .Bold()
        .Height(unit * 1.3f)
        .Align(TextAnchor::MiddleLeft);
    words.Label("Slogan", std::string(creative.key) + "Slogan")
        .FontSize(unit * 0.62f)
        .Align(TextAnchor::MiddleLeft);
    return poster;
}

// While it is there, the game hears nothing, says nothing and does not move.
class FullscreenAd final : public Component {
public:
    Completion<bool> closed;
    Ref<Label> countdown; // of a rewarded ad

    // The result is false if a rewarded ad is closed before its countdown ends, and also for an
    // interstitial, which has no countdown. It is reported before the object is destroyed.
    void Close() {
        closed.Complete(seenThrough_);
        object->Destroy();
    }

private:
    // Clock, sound and keys are held and let go together, so none can be left behind.
    static void HoldGame(bool held) {
        Global<Clock>().held = AudioMixer::Get().held = held;
        Input::SetKeysBlocked(held);
    }

    void OnEnable() override {
        // Lets go of whatever was pressed when the ad came up; with the keys blocked, the game
        // might otherwise take it as still held.
        Input::ReleaseAll();
        HoldGame(true);
        // `countdown` has to be set before this runs, which is why ShowFullscreen sets it inside
        // the builder.
        if (countdown) StartRoutine(CountDown());
    }
    // Tied to being disabled and not to Close, so the game also goes on if the ad is removed in
    // some other way.
    void OnDisable() override { HoldGame(false); }

    Routine CountDown() {
        for (int left = kRewardAfter; left > 0; --left) {
            countdown->SetText(Translations::Get("AdRewardIn") + std::to_string(left));
            // Unscaled time, because the game's clock is held while the ad is up. The texts count
            // 5, 4, 3, 2, 1, and the reward is earned a second after the 1.
            co_await UnscaledSeconds(1);
        }
        seenThrough_ = true;
        countdown->SetText(Translations::Get("AdRewardEarned"));
        countdown->object->Parent()->name = "AdRewardEarned";
    }

    bool seenThrough_ = false;
};

class HouseAds final : public HouseAdScreen {
    Completion<bool> ShowFullscreen(AdKind kind, int creative) override {
        Completion<bool> closed;
        BuildObject("FullscreenAd", {}, [&](Object& root) {
            root.KeepAcrossScenes();
            const Ref<FullscreenAd> ad = root.Add<FullscreenAd>();
            // The ad completes its own copy, and the caller waits on the one returned below.
            ad->closed = closed;
            const Pane safe = ScreenCanvas(kind == AdKind::Rewarded ? "RewardedAd" : "InterstitialAd",
                                           kFullscreenOrder, root);
            // Put on the parent of the inner pane so that it fills the screen, and then moved to
            // the back so that it does not cover the mark, the close button and the countdown.
            const Pane poster = AddPoster(safe->Parent(), creative, 84);
            poster->SetSiblingIndex(0);
            poster.Part("Message").Centered({1040, 400});

            safe.Label("AdMark", "AdMark").Pin(At::kBottomLeft);
            safe.RoundButton("CloseAdButton", "close").Pin(At::kTopRight).OnClick({ad, &FullscreenAd::Close});
            if (kind == AdKind::Rewarded)
                ad->countdown = safe.PriceTag("AdCountdown").Pin(At::kTopLeft, {Theme::kMargin, 34});
        });
        return closed;
    }

    void ShowBanner(const Banner& banner, int creative) override {
        // The old banner goes at once, before the new one is built, so there are never two on
        // screen.
        HideBanner();
        banner_ = BuildObject("BannerAd", {}, [&](Object& root) {
            root.KeepAcrossScenes();
            const Pane place =
                ScreenCanvas("BannerCanvas", kBannerOrder, root).Group("Banner").Tinted(banner.background);
            // The service's width is widened by a quarter and the height is fixed: a width of 320
            // gives 400 by 60 units.
            place.Pin(banner.position == BannerPosition::TopCenter ? At::kTop : At::kBottom, {})
                .Size(kBannerSize * Vec2(banner.width, 1));
            AddPoster(place, creative, 22);
        });
    }

    void HideBanner() override {
        if (banner_) banner_->DestroyNow();
    }

    Ref<Object> banner_;
};

} // namespace

std::unique_ptr<HouseAdScreen> MakeHouseAdScreen() { return std::make_unique<HouseAds>(); }

// The sign is always 640 units across, whatever its size in metres, so the poster's layout is the
// same on each width. A place 6.4 by 3.2 m gets 640 by 320 units at 0.01 m each.
Ref<Billboard> AddBillboard(Ref<Object> place, Vec2 size, bool moving) {
    constexpr float kUnitsAcross = 640;
    const Pane face = WorldSign(place, "Billboard", size * (kUnitsAcross / size.x), size.x / kUnitsAcross);
    const Ref<Billboard> billboard = face->Add<Billboard>();
    billboard->placementId = place->name;
    billboard->size = size;

    // Captures by value, since it is kept in adChanged and called long after this function has
    // returned.
    const auto show = [face, moving](int creative) {
        // Removed at once, because the new poster has the same name and a later Find must not come
        // upon the old one.
        if (const Ref<Object> old = face->Find("Poster")) old->DestroyNow();
        const Pane badge = AddPoster(face, creative, 54).Part("Badge");
        if (moving)
            Tweens::Scale(badge, Vec3(1.2f), 0.7f)
                .Eased(Ease::InOutSine)
                .Looped(Tween::kForever, LoopKind::Yoyo);
    };
    billboard->adChanged += show;
    // The first poster is picked from the place's name, so neighbours can differ and a place gets
    // the same one whenever it is built during a run.
    show(static_cast<int>(std::hash<std::string>()(place->name) % std::size(kCreatives)));
    return billboard;
}
