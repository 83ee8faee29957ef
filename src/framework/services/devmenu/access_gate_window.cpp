#include "framework/services/devmenu/access_gate_window.h"

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace ZEB::Utility {

void AccessGateWindow::Configure(std::string password, Callback<void(const std::string&)> onSuccess,
                                 std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    OnSuccess += std::move(onSuccess);
    targetValue_ = std::move(password);
    returnToSceneOnCancel_ = std::move(sceneOnCancel);
    destroyWindowOnSuccses_ = destroyWindowOnSuccses;
}

void AccessGateWindow::OnInit() {
    const Ref<Stack> column = object->Add<Stack>(Stack::kColumn, 10);
    column->equalSizes = true;
    column->Box().anchorMin = {0.2f, 0.25f};
    column->Box().anchorMax = {0.8f, 0.65f};

    passwordInput_ = AddInputField(object);
    passwordInput_->masked = passwordInput_->digitsOnly = true;
    AddButton(object, "Enter", {this, &AccessGateWindow::CheckValidPassword});
    AddButton(object, "Cancel", {this, &AccessGateWindow::CancelGate});
}

void AccessGateWindow::CheckValidPassword() {
    if (!OnSuccess || passwordInput_->Text() != targetValue_) return;
    if (destroyWindowOnSuccses_) DestroyWindow();
    OnSuccess(returnToSceneOnCancel_);
}

void AccessGateWindow::CancelGate() {
    if (returnToSceneOnCancel_.empty()) DestroyWindow();
    else World::Load(returnToSceneOnCancel_);
}

} // namespace ZEB::Utility
