#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/workshop/tuning/tuning_car.h"

class AudioSource;

// The panels of the tuning screen. Each works on the car that is in the bay, and refuses what is too dear
// without a word.

// The four levels of the engine, the handling or the brakes, over the car's three figures: top speed,
// handling rate and brake torque. Under each figure's bar lies its future bar, which shows what a level that
// is offered would gain or lose.
class PerformancePanel final : public Component {
public:
    Ref<Label> titleUpgradeText, infoBuyText;
    Ref<Label> speedBoostText, inputBoostText, brakeBoostText;
    Ref<Slider> speedSlider, speedFutureSlider, inputSlider, inputFutureSlider, brakeSlider,
        brakeFutureSlider;
    std::array<Ref<Label>, TuningCar::kLevels> buttonsUpgrade;
    Ref<Object> conformationUpgradePanel, performanceExitBtn;

    void Open(TuningLadder kind);
    // Equips a level that is owned, and offers one that is not.
    void UpgradeElement(int index);
    void BuyElement();
    void CloseConformationPanel();
    void CloseRightPanelUpgrade();

private:
    struct Gauge {
        Ref<Slider> slider, future;
        Ref<Label> text;
    };

    int Price(int level) const;
    Gauge GaugeOf(TuningLadder kind) const;
    void UpdateData();
    void ShowPanel();
    // What the car would have at that level, beside what it has.
    void Check(TuningLadder kind, int level);
    void Equip(Ref<TuningCar> car, TuningLadder kind, int level);

    TuningLadder currentUpgrade_ = TuningLadder::Engine;
    int currentModule_ = 0;
};

// What the panels of the appearance screen share: they fade in over the bay, and have one thing to buy.
class ServicePanel : public Component {
public:
    Ref<Button> buyBtn;
    Ref<Label> priceText;

protected:
    void Show(bool shown);
    void Offer(int price);
    bool Pay();

private:
    int price_ = 0;
};

// Camber or suspension. The sliders are a preview until it is paid for.
class AxlePanel final : public ServicePanel {
public:
    AxleSetting setting = AxleSetting::Camber;
    Ref<Slider> frontSlider, rearSlider;
    Ref<AudioSource> audioSource; // optional
    AudioClipPtr setupClip;       // when it is bought

    void Open();
    void Preview();
    void Buy();
    void Close();
};

// Closing it leaves the appearance screen for the choice between the two screens.
class RepairPanel final : public ServicePanel {
public:
    void Open();
    void Buy();
    void Close();
};
