/*
 * Connects objects in a scene to the scene loader. The button and the key handler ask it for a
 * switch, and a scene name given as text wins over the enum value. The loading widgets listen
 * instead: while enabled they are subscribed to its progress event and turn the value into a fill,
 * a text or an anchor.
 */
#include "framework/core/scenes/scene_widgets.h"

#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/analytics/analytics_manager.h"
#include "framework/core/scheduling/key_listener.h"

namespace ZEB::SceneManagement {

void GoToSceneButton::Click(const Pointer&) {
    if (resetGameMode) AnalyticsManager::game_mode() = 0;
    SceneLoaderBase::SwitchToScene(safeTarget.empty() ? NameOf(target) : safeTarget);
}

void SwitchBackToScene::Action() const {
    SceneLoaderBase::SwitchToScene(sceneName.empty() ? NameOf(target_scene) : sceneName);
}
void SwitchBackToScene::OnEnable() {
    KeyListener::AddKey(Key::Escape, {this, &SwitchBackToScene::ProcessKey});
}
void SwitchBackToScene::OnDisable() { KeyListener::OnKeyPressed() -= {this, &SwitchBackToScene::ProcessKey}; }

void SwitchBackToScene::ProcessKey(Key key) const {
    if (key == Key::Escape) Action();
}

void LoadingWidget::OnEnable() {
    // Comes before subscribing, so a widget enabled again doesn't show the end of the previous
    // transition until the first report.
    Reset();
    SceneLoaderBase::OnLoadProgressChange() += {this, &LoadingWidget::OnLoadProgressChange};
}

void LoadingWidget::OnDisable() {
    SceneLoaderBase::OnLoadProgressChange() -= {this, &LoadingWidget::OnLoadProgressChange};
}

void LoadingIndicator::UpdateIndicator(float progress) { object->Get<Image>()->SetFillAmount(progress); }
// Blank, where the inherited Reset would write zero percent.
void LoadingPercent::Reset() { object->Get<Label>()->SetText(""); }
void LoadingPercent::UpdatePercent(float percent) {
    object->Get<Label>()->SetText(Device::Culture().Percent(percent, 1));
}
void LoadingProgressRect::OnLoadProgressChange(float progress) {
    // At 0.25 the right edge is anchored at a quarter of the parent's width.
    object->Get<UiRect>()->anchorMax = {progress, 1};
}

} // namespace ZEB::SceneManagement
