#pragma once

#include "game/workshop/cars/root_element.h"

// The ghost of a body part, shown on the car while the part is carried. While it is armed, the install timer
// runs.
class ProtoCarElement final : public Component {
public:
    void EnterMouse() { Arm(true); }
    void ExitMouse() { Arm(false); }

private:
    void OnInit() override;
    void OnFrame() override;
    void Arm(bool armed);

    Ref<RootElement> rootElement_;
};
