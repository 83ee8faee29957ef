/*
 * Applies the remembered quality level at the start, then lets two buttons move a target level
 * while the graphics settings stay as they are until OnDisable.
 */
#include "framework/core/ui/quality_settings_menu.h"

#include "engine/render/graphics_settings.h"
#include "engine/storage/prefs.h"

namespace ZEB {

void QualitySettingsMenu::OnInit() {
    GraphicsSettings& graphics = GraphicsSettings::Get();
    // Runs before OnEnable, which reads the level back from the graphics settings to fill the
    // menu.
    graphics.SetQualityLevel(Prefs::GetInt(settingLevelPref, graphics.QualityLevel()));
    increaseLevel->OnClick({this, &QualitySettingsMenu::IncreaseLevel});
    decreaseLevel->OnClick({this, &QualitySettingsMenu::DecreseLevel});
}

void QualitySettingsMenu::OnEnable() { SetLevel(GraphicsSettings::Get().QualityLevel()); }
void QualitySettingsMenu::OnDisable() { GraphicsSettings::Get().SetQualityLevel(targetLevel_); }

void QualitySettingsMenu::SetLevel(int level) {
    constexpr int kHighest = GraphicsSettings::kQualities.size() - 1;
    // Past either end, the target, the bar and the stored value all stay as they were.
    if (level < 0 || level > kHighest) return;
    targetLevel_ = level;
    // The bar is full at the highest level: with five levels, level 2 gives 2 / 4 = 0.5.
    fillProgress->anchorMax = {static_cast<float>(level) / kHighest, 1};
    levelName->SetText(GetLevelName(level));
    Prefs::SetInt(settingLevelPref, level);
}

std::string_view QualitySettingsMenu::GetLevelName(int level) const {
    return GraphicsSettings::kQualities.at(level).name;
}

} // namespace ZEB
