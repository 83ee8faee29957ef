#pragma once

#include "engine/ui/label.h"
#include "framework/core/ui/click_widgets.h"

namespace ZEB {

// Steps through the quality levels. Each step is remembered at once, and takes effect when the menu closes.
class QualitySettingsMenu : public Component {
public:
    static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

    Ref<Label> levelName;
    Ref<UiRect> fillProgress;
    Ref<PointerClickHandler> increaseLevel, decreaseLevel;

    int targetLevel() const { return targetLevel_; }
    // A level that does not exist is ignored.
    void SetLevel(int level);
    void IncreaseLevel(const Pointer&) { SetLevel(targetLevel_ + 1); }
    void DecreseLevel(const Pointer&) { SetLevel(targetLevel_ - 1); }

protected:
    virtual std::string_view GetLevelName(int level) const;

private:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

    int targetLevel_ = 0;
};

} // namespace ZEB
