#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "framework/services/localization/language.h"

namespace ZEB::Localization {
class LangButton;
}

namespace ZEB::AssetBundles {

// The base of a component that removes itself while bundles are switched off.
class BundleBehaviour : public Component {
protected:
    virtual void Init() {}

private:
    void OnInit() final;
};

// Shows how far one of the settings' bundles has loaded.
class BundleLoadingProgress : public BundleBehaviour {
public:
    int bundle = 0;
    Ref<Image> progress;
    Ref<Label> percent;

    void OnFrame() override;

protected:
    virtual void OnDone() {}

    float lastValue = 0;
};

// On a language button: greys it, and fills the new language's flag in as that downloads.
class LanguageBundleProgress final : public BundleLoadingProgress {
    void Init() override;
    void OnStart() override;
    void OnTargetChanged(Language language);
    void OnDone() override;

    Ref<Localization::LangButton> langButton_;
};

// Gives the image on its object a picture from a bundle.
class ImageFromBundle final : public BundleBehaviour {
public:
    std::string sprite_name;
    int bundle = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh(Language);
};

// Updates the bundles at its first click.
class UpdateAssetBundlesButton final : public BundleBehaviour, public ClickListener {
    void Init() override { valid_ = true; }
    void OnClick(const Pointer&) override;

    bool valid_ = false;
};

} // namespace ZEB::AssetBundles
