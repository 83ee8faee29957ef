#pragma once

#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB::Utility {

// Asks for a code of digits before it lets the caller go on. A wrong code does nothing.
class AccessGateWindow : public CanvasConstructor {
public:
    // With the scene to return to.
    Event<const std::string&> OnSuccess;

    // On a canvas of its own. Cancelling loads `sceneOnCancel`, or without one just closes the gate.
    static Ref<AccessGateWindow> Open(std::string password, Callback<void(const std::string&)> onSuccess,
                                      std::string sceneOnCancel, bool destroyWindowOnSuccses) {
        return OpenAs<AccessGateWindow>(std::move(password), std::move(onSuccess), std::move(sceneOnCancel),
                                        destroyWindowOnSuccses);
    }

    void CheckValidPassword();
    void DestroyWindow() { object->Parent()->Destroy(); }
    void CancelGate();
    void LoadFirstScene() { CancelGate(); }

protected:
    template <std::derived_from<AccessGateWindow> Window>
    static Ref<Window> OpenAs(std::string password, Callback<void(const std::string&)> onSuccess,
                              std::string sceneOnCancel, bool destroyWindowOnSuccses) {
        const auto gate = CanvasConstructor::Open<Window>("AccessGate", CreateSimpleCanvas());
        gate->Configure(std::move(password), std::move(onSuccess), std::move(sceneOnCancel),
                        destroyWindowOnSuccses);
        return gate;
    }

private:
    void OnInit() override;
    void Configure(std::string password, Callback<void(const std::string&)> onSuccess,
                   std::string sceneOnCancel, bool destroyWindowOnSuccses);

    Ref<InputField> passwordInput_;
    std::string targetValue_, returnToSceneOnCancel_;
    bool destroyWindowOnSuccses_ = false;
};

} // namespace ZEB::Utility
