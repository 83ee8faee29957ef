/*
 * Lets interface components follow the bundles: progress bars, a language button, images and an
 * update button. BundleBehaviour decides first whether a component lives at all, and its
 * subclasses set themselves up in Init instead of OnInit. Progress is polled in OnFrame, while the
 * language button and images from a localized bundle also react to localization events.
 */
#include "framework/services/bundles/bundle_widgets.h"

#include "framework/core/scheduling/next_frame_call.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB::AssetBundles {
namespace {

template <class T>
Ref<T> FirstBelow(const Object& parent) {
    // Searches below the parent's children, so an Image or Label on the parent itself is not
    // picked.
    for (const Ref<Object>& child : parent.Children()) {
        if (const Ref<T> found = child->GetInChildren<T>()) return found;
    }
    return {};
}

} // namespace

void BundleBehaviour::OnInit() {
    if (ZEBSettings::AllowedAssetBundles()) return Init();
    SetEnabled(false);
    Destroy();
}

void BundleLoadingProgress::OnFrame() {
    const float value = BundlesManager::GetBundle(bundle).progress();
    // Stores the new value and compares it with the old in one step, so the widgets are touched
    // only when progress has moved.
    if (std::exchange(lastValue, value) == value) return;
    progress->SetFillAmount(value);
    // Cut, not rounded: 0.999 shows 99%, and a finished bundle shows a blank instead of 100%.
    percent->SetText(value == 1 ? " " : fmt::format("{}%", static_cast<int>(value * 100)));
    if (value == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
    bundle = BundlesManager::localizedBundle;
    langButton_ = object->Get<Localization::LangButton>();
    if (!progress) progress = FirstBelow<Image>(*object);
    if (!percent) percent = FirstBelow<Label>(*object);
    progress->SetEnabled(false);
}

void LanguageBundleProgress::OnStart() {
    if (auto* storage =
            dynamic_cast<Localization::LocalizationBundles*>(LocalizationManager::storage().get()))
        storage->OnTargetChanged += {this, &LanguageBundleProgress::OnTargetChanged};
}

void LanguageBundleProgress::OnTargetChanged(Language language) {
    langButton_->GetButtonImage()->color = {0.5f, 0.5f, 0.5f};
    progress->sprite = langButton_->GetLangSprite(language);
    progress->SetEnabled(true);
    SetEnabled(true);
    lastValue = -1; // A language that needs no download must also get to OnDone.
}

void LanguageBundleProgress::OnDone() {
    langButton_->GetButtonImage()->color = kWhite;
    progress->sprite = nullptr;
    progress->SetEnabled(false);
}

void ImageFromBundle::OnEnable() {
    Refresh({});
    if (BundlesManager::GetBundle(bundle).localized)
        LocalizationManager::OnLanguageLoaded() += {this, &ImageFromBundle::Refresh};
}

void ImageFromBundle::OnDisable() {
    LocalizationManager::OnLanguageLoaded() -= {this, &ImageFromBundle::Refresh};
}

void ImageFromBundle::Refresh(Language) {
    // If the bundle cannot give the sprite, the image keeps the picture it has.
    if (SpritePtr sprite; BundlesManager::GetBundle(bundle).TryLoadAsset(sprite_name, sprite))
        object->Get<Image>()->sprite = sprite;
}

void UpdateAssetBundlesButton::OnClick(const Pointer&) {
    // The first click clears valid_, so further clicks start no second update.
    if (std::exchange(valid_, false)) BundlesManager::UpdateAndReloadAllBundles();
}

} // namespace ZEB::AssetBundles
