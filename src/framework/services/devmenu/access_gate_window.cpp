#include "framework/services/devmenu/access_gate_window.h"

#include "engine/scene/world.h"
#include "engine/ui/layout.h"

namespace ZEB::Utility {

Ref<AccessGateWindow> AccessGateWindow::Open(std::string password,
                                             Callback<void(const std::string&)> onSuccess,
                                             std::string sceneOnCancel, bool destroyWindowOnSuccses) {
    const auto gate = CanvasConstructor::Open<AccessGateWindow>("AccessGate", CreateSimpleCanvas());
    gate->OnSuccess += std::move(onSuccess);
    gate->targetValue_ = std::move(password);
    gate->returnToSceneOnCancel_ = std::move(sceneOnCancel);
    gate->destroyWindowOnSuccses_ = destroyWindowOnSuccses;
    return gate;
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
