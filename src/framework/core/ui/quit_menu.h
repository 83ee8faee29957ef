#pragma once

#include "engine/input/keys.h"
#include "engine/scene/object.h"

namespace ZEB {

class WarningPanel;

// Asks whether to quit when the back key is pressed; a second press takes the question away.
class QuitMenu final : public Component {
public:
    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";

    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnKey(Key key);

    Ref<WarningPanel> panel_;
};

} // namespace ZEB
