#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

class AudioSource;
class ColorPicker;

// The paint screen of the tuning bay: the body, either bumper or the windows, in a colour from the picker,
// the body also with its gloss. What is shown is a preview until it is paid for.
class PaintPanel final : public Component {
public:
    Ref<CanvasGroup> paintColorPanel;
    Ref<ColorPicker> colorPicker;
    Ref<Object> windowTintSlider, smoothnessSlider, metallicSlider; // their rows, which come and go
    Ref<Slider> windowTint, smoothness, metallic;
    Ref<Label> paintPriceText, missingText;
    Ref<CanvasGroup> missingPanel; // what the missing-part message stands on
    Ref<Button> priceBtn;
    Ref<Object> exitPaintBtn;
    Ref<AudioSource> audioSource;
    AudioClipPtr setupClip;

    void OpenPaintPanel();
    void ClosePaintPanel();
    // "Body", "FBumper", "RBumper" or "Window".
    void OpenPaintColorPanel(const std::string& part);
    void ColorUpdate();
    void UpdateBodyMaterialSliders();
    void BuyColor();
    void ClosePaintColorPanel();

    const std::string& CurrentPart() const { return currentPart_; }
    bool MissingPart() const { return missingPart_; }

private:
    int Price() const;
    bool Allowed() const;
    void ShowMissing();
    Routine FadeMissing();
    Routine PaintBackgroundLater(bool open);

    std::string currentPart_;
    bool missingPart_ = false;
};
