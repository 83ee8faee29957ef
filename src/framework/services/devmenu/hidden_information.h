#pragma once

#include "engine/ui/pointer.h"
#include "framework/services/devmenu/access_gate_window.h"

namespace ZEB {

// The way into the developer menu: six quick taps on its element or its collider, and then the access code.
class HiddenInformation final : public Component, public ClickListener {
public:
    class HiddenWindow;
    class TestHelper;
    class AccessWindow;

    static constexpr std::string_view kScene = "HiddenMenu";

    bool active = true;

    // Replaces the running scene, which is loaded afresh on the way back.
    static void ShowAccessWindow();
    static void ShowWindow(const std::string& backToSceneName);
    static const std::string& passValue();
    // Whether the menu has been open since launch.
    static bool& isOpened() { return Global<State>().opened; }
    // Each receiver adds one line to the menu. New code lists an extension of kind GUILine.
    static Event<Ref<Object>>& onCreateGUI() { return Global<State>().onCreateGUI; }

    void ClearCountClicks() { clicksInRow_ = 0; }

private:
    struct State {
        bool opened = false;
        Event<Ref<Object>> onCreateGUI;
    };

    void OnStart() override;
    void OnAnyPress(const Pointer& pointer);
    void OnClick(const Pointer&) override;

    int clicksInRow_ = 0;
};

// The access gate under its older name, for callers that still open it so.
class HiddenInformation::AccessWindow final : public Utility::AccessGateWindow {
public:
    static Ref<AccessWindow> Open(std::string password, Callback<void(const std::string&)> onSuccess,
                                  std::string sceneOnCancel, bool destroyWindowOnSuccses) {
        return OpenAs<AccessWindow>(std::move(password), std::move(onSuccess), std::move(sceneOnCancel),
                                    destroyWindowOnSuccses);
    }
};

} // namespace ZEB
