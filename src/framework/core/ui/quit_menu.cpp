/*
 * Listens for Escape while enabled and keeps hold of the one question it has opened, so that the
 * next press closes it instead of opening another.
 */
#include "framework/core/ui/quit_menu.h"

#include "engine/scene/application.h"
#include "framework/core/scheduling/key_listener.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/localization_manager.h"

namespace ZEB {

void QuitMenu::OnEnable() { KeyListener::AddKey(Key::Escape, {this, &QuitMenu::OnKey}); }
void QuitMenu::OnDisable() { KeyListener::OnKeyPressed() -= {this, &QuitMenu::OnKey}; }

void QuitMenu::OnKey(Key key) {
    if (key == Key::Escape) ShowQuitDialogue();
}

void QuitMenu::ShowQuitDialogue() {
    // The dialog outlives HideMessage by its closing animation; a press in that time does nothing
    // more.
    if (panel_) return panel_->HideMessage();
    panel_ = WarningPanel::Show(LocalizationManager::GetString(localizationKey, defaultMessage), false, true)
                 .OnAccept(&Application::RequestQuit, false)
                 .OnCancel({}, true)
                 .OnFadeClick({}, true);
}

void QuitMenu::HideDialogue() {
    // Forgets the dialog at once, so the next press can ask again during the animation.
    if (const Ref<WarningPanel> dialog = std::exchange(panel_, nullptr)) dialog->HideMessage();
}

} // namespace ZEB
