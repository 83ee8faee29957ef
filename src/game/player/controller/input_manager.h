#pragma once

#include "engine/scene/instance.h"
#include "engine/scene/object.h"
#include "game/player/controller/input_action.h"

namespace Trekline {

// The controller's one map of named input actions.
class InputManager : public Component {
public:
    static Ref<InputManager>& instance() { return InstanceOf<InputManager>(); }
    // Whether the latest input came from a gamepad.
    static bool isGamepad();

    // The path of the asset: {"actions": {name: bindings}, "axes": {name: bindings}}.
    std::string inputActions;
    bool invertVerticalLook = false;

    InputAction movementInputAction, mouseLookInputAction, controllerLookInputAction;
    InputAction sprintInputAction, dashInputAction, jumpInputAction, crouchInputAction, interactInputAction,
        reloadInputAction, menuInputAction, leanLeftInputAction, leanRightInputAction, slowInputAction,
        dropInputAction, fireInputAction, fireAlternativeInputAction, zoomInputAction, holsterInputAction;
    InputAction itemChangeAction, item1Select, item2Select, item3Select, item4Select, item5Select,
        item6Select, item7Select, item8Select, item9Select;
    InputAction submitAction, cancelAction, investigateRotationAction, investigateZoomAction;

    virtual Vec2 GetMouseLookInput() const { return mouseLookInputAction.Pair(); }
    virtual Vec2 GetControllerLookInput() const { return controllerLookInputAction.Pair(); }
    // The mouse's, or the stick's while the mouse rests.
    virtual Vec2 GetLookInput(bool useInvert) const;
    virtual bool LookIsGamepad() const { return LengthSquared(GetControllerLookInput()) > 0; }
    virtual Vec2 GetInvestigateRotationInput(bool useInvert) const;
    virtual float GetInvestigateZoomInput() const { return investigateZoomAction.Value(); }

    Vec2 GetMovementInput() const { return movementInputAction.Pair(); }
    float GetItemChangeInput() const { return itemChangeAction.Value(); }
    // The lowest of the items 1 to 9 that was chosen in this frame, or -1.
    int GetSelectItemInput() const;
    void SetActiveAllControls(bool value);

    int ExecutionOrder() const override { return -997; }
    void OnInit() override { instance() = this; }
    void OnStart() override;

private:
    Vec2 Inverted(Vec2 look, bool useInvert) const;
};

} // namespace Trekline
