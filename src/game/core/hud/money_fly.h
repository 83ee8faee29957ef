#pragma once

#include "engine/ui/label.h"

// A reward as a label that flies to the money counter, and is paid when it gets there.
class MoneyFly final : public Component {
public:
    int moneyCount = 0;
    bool taxi = false;
    Ref<Label> text;

private:
    void OnStart() override;
    void Pay();
};
