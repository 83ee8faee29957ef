#pragma once

#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB::Utility {

// Asks for a code of digits before it lets the caller go on. A wrong code does nothing.
class AccessGateWindow final : public CanvasConstructor {
public:
    // With the scene to return to.
    Event<const std::string&> OnSuccess;

    // On a canvas of its own. Cancelling loads `sceneOnCancel`, or without one just closes the gate.
    static Ref<AccessGateWindow> Open(std::string password, Callback<void(const std::string&)> onSuccess,
                                      std::string sceneOnCancel, bool destroyWindowOnSuccses);

    void CheckValidPassword();
    void DestroyWindow() { object->Parent()->Destroy(); }
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }

private:
    void OnInit() override;

    Ref<InputField> passwordInput_;
    std::string targetValue_, returnToSceneOnCancel_;
    bool destroyWindowOnSuccses_ = false;
};

} // namespace ZEB::Utility
