#pragma once

#include "engine/ui/label.h"

// A reward, paid already, as a label that flies to the money counter, which shows it when the label gets
// there.
class MoneyFly final : public Component {
public:
    int moneyCount = 0;
    Ref<Label> text;

private:
    void OnStart() override;
    void Land();
};
