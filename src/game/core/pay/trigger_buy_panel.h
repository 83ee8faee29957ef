#pragma once

#include "engine/scene/instance.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Game {

// Asks the player to confirm a purchase at a pay point.
class TriggerBuyPanel final : public Component {
public:
    static Ref<TriggerBuyPanel>& instance() { return InstanceOf<TriggerBuyPanel>(); }

    Ref<Object> mainPanel;
    Ref<Button> buyButton, hideButton;
    Ref<Label> priceText, botText;

    // In the place of any offer that it is showing.
    void ShowPanel(Action actionForClick, std::string_view price, std::string_view description);
    void HidePanel();

private:
    void OnInit() override;
    void Confirm();

    Action offer_;
};

} // namespace Game
