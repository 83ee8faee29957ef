/*
 * Puts together the worker that stands at a station and the two walkers, a loader and a seller.
 * Both walkers come from one template, AddWalker, which sets up navigation, figure, sleep sign and
 * charging zone; the loader then gets its pick-up point and two crates to carry. The station
 * worker is switched off here, but a walker is returned active, and AddPayPoint in factory.cpp
 * switches it off until it is bought.
 */
#include "content/factory/factory_parts.h"
#include "content/models/figures/figures.h"
#include "content/sounds/sounds.h"
#include "content/workshop/marks.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "game/workshop/bots/bot_controller.h"
#include "game/workshop/bots/walking_bots.h"

namespace {

constexpr float kWalkingSpeed = 2.6f; // m/s

// Has the figure slump for as long as its object is active.
class Slumber final : public Component {
public:
    explicit Slumber(Ref<Animator> figure) : figure_(figure) {}

private:
    void OnEnable() override { figure_->SetBool("Sleep", true); }
    // The reference is tested first because the figure may be gone before the sign that holds this
    // component.
    void OnDisable() override {
        if (figure_) figure_->SetBool("Sleep", false);
    }

    Ref<Animator> figure_;
};

// Builds a walker as a child of `home`, which is also where it sleeps. The sleep sign and the
// charging zone start hidden, and the bot keeps a reference to each.
template <class Bot>
Ref<Bot> AddWalker(std::string name, Ref<Object> home, Color color, int chargePrice) {
    const Ref<Object> object = home->AddChild(std::move(name));
    NavAgent& agent = *object->Add<NavAgent>();
    agent.speed = kWalkingSpeed;
    agent.stoppingDistance = 0.1f;

    const Ref<Bot> bot = object->Add<Bot>();
    bot->animator = AddWalkingBot(*object->AddChild("Figure"), color);
    bot->pointSleep = home;
    bot->priceCharge = chargePrice;

    const Pane snore = AddFloatingSign(object, "Snore", 2.1f, {64, 64});
    snore.Icon("Icon", "sleep", 48).Tinted(Palette::kNavy);
    bot->sleepEffect = snore->Parent();
    // Slumber gets the animator set above, so the figure has to be made first. Showing the sign
    // now also makes the figure slump, and hiding it wakes the figure.
    bot->sleepEffect->template Add<Slumber>(bot->animator);
    bot->sleepEffect->SetActive(false);

    // It sleeps with its face to the wall, so this is on the hall's side.
    const Ref<Object> zone = AddZone(object, "ChargeZone", "battery-charging");
    zone->SetLocalPosition(-kForward * 1.7f);
    // One trigger type serves both walkers: the flag comes out true for BotSeller and false for
    // BotLoader.
    zone->Add<TriggerBotCharge>()->saleBot = std::same_as<Bot, BotSeller>;
    zone->SetActive(false);
    bot->triggerSleep = zone;
    return bot;
}

} // namespace

Ref<BotController> AddStationWorker(Object& place) {
    const Ref<Object> object = place.AddChild("Bot");
    const Ref<BotController> bot = object->Add<BotController>();
    bot->animator = AddStationBot(*object->AddChild("Figure"), Palette::kOrange);
    // Cues with other names are ignored, so the text here has to match the animation's cue
    // exactly.
    bot->animator->cueReached += {bot, [bot](const std::string& cue) {
                                      if (cue == "HitMetalSound") bot->HitMetalSound();
                                  }};
    bot->hitSound = Sounds::Clip(Sound::Wrench);
    object->Add<AudioSource>()->positional = true;
    object->SetActive(false);
    return bot;
}

Ref<BotLoader> AddLoaderBot(Ref<Object> home, Ref<Object> pickUp, int chargePrice) {
    const Ref<BotLoader> loader = AddWalker<BotLoader>("Loader", home, Palette::kSafetyYellow, chargePrice);
    loader->pointGetItem = pickUp;
    // The metal crate goes into `box` first, 0.18 to the left, then the chip crate, 0.18 to the
    // right. Both stay hidden until something is carried.
    for (const auto& [crate, side] : {std::pair(Prop::MetalCrate, -1.f), {Prop::ChipCrate, 1.f}}) {
        const Ref<Object> box = loader->box.emplace_back(
            loader->object->Require("Load")->AddChild("Crate", kRight * side * 0.18f));
        box->SetLocalScale(Vec3(0.6f));
        box->Add<MeshRenderer>(PropModel(crate));
        box->SetActive(false);
    }
    return loader;
}

Ref<BotSeller> AddSellerBot(Ref<Object> home, int chargePrice) {
    return AddWalker<BotSeller>("Seller", home, Palette::kMoneyGreen, chargePrice);
}
