/*
 * Builds a small window, then sums a rate for each frame while a routine regularly turns the sum
 * into an average and shows it. OnFrame fills accum_ and frames_, and Sample empties both, so each
 * reading covers only the frames since the last.
 */
#include "game/core/utilities/fps_display.h"

#include "engine/device/device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draggable.h"
#include "engine/ui/image.h"

namespace {

constexpr int kAboveEverything = 32767;
constexpr float kFontSize = 25;

Color ColorOf(float fps) {
    constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0}, kYellow{1, 0.92156863f, 0.015686275f};
    return fps >= 30 ? kGreen : fps > 10 ? kRed : kYellow;
}

} // namespace

void FPSDisplay::OnStart() {
    BuildWindow();
    StartRoutine(Sample());
}

void FPSDisplay::BuildWindow() {
    const Ref<Object> canvas = object->AddChild("FpsCanvas"), window = canvas->AddChild("FpsWindow");
    canvas->Add<Canvas>()->order = kAboveEverything;
    window->Add<UiRect>()->Pin({0, 1}, {startRect.min.x, -startRect.min.y}).size = startRect.Size();
    window->Add<Image>(kBlack.WithAlpha(0.6f));
    if (allowDrag) window->Add<Draggable>();
    label_ = window->AddChild("Fps")->Add<Label>("", kFontSize);
    label_->Box().Stretch();
}

void FPSDisplay::OnFrame() {
    if (Time::Delta() == 0) return;
    // This averages rates, not times: at scale 1, deltas of 0.01 and 0.03 add 100 and 33.3, which
    // gives 66.7.
    accum_ += Time::Scale() / Time::Delta();
    ++frames_;
}

Routine FPSDisplay::Sample() {
    while (true) {
        co_await Seconds(frequency);
        // Without a counted frame, as in a pause, the last reading stays and 0 / 0 is avoided.
        if (frames_ == 0) continue;
        fps_ = std::exchange(accum_, 0) / static_cast<float>(std::exchange(frames_, 0));
        label_->SetText(Device::Culture().Fixed(fps_, std::clamp(nbDecimal, 0, 10)));
        label_->color = updateColor ? ColorOf(fps_) : kWhite;
    }
}
