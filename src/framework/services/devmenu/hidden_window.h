#pragma once

#include "framework/services/devmenu/canvas_constructor.h"
#include "framework/services/devmenu/hidden_information.h"
#include "framework/services/devmenu/hidden_menu_extension.h"

namespace ZEB {

// The developer menu: what this build is, four fixed controls, and those that modules contribute.
class HiddenInformation::HiddenWindow final : public CanvasConstructor {
public:
    explicit HiddenWindow(std::string backToSceneName) : backToSceneName_(std::move(backToSceneName)) {}

    static void OpenRateAppURL();
    static void ToggleTestHelper(ChangeToggle& toggle, bool enabled);
    void CloseWindow();

private:
    using Extension = Utility::HiddenMenuExtensionAttribute;
    using Kind = Utility::HiddenMenuExtension;

    void OnInit() override;
    // One step a frame, behind a progress bar.
    Routine CreateGUI();
    void CreateMainContainer();
    void FindExtensions();
    // These start `contentHeight` below the top. The first two give their own height, the last the new total.
    float CreateProjectInfoText(float contentHeight);
    float CreateControllLines(float contentHeight);
    float CreateControllBlocks(float contentHeight);
    void CreateFixedControls(Ref<Object> row);
    // Gives the number of rows that it added.
    int CreateUtilityRows(Ref<Object> list);
    // Calls `attach` with the function of each extension of a kind, and counts those that do not fail.
    template <class Function, class Attach>
    int AttachExtensions(Kind type, Attach attach);

    std::string backToSceneName_;
    Ref<Object> mainContentTran_;
    Ref<UiRect> loadProgressRect_;
    std::vector<Extension> extensions_;
};

} // namespace ZEB
