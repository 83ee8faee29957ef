/*
 * Loads the input asset, builds the actions from it and answers the game's questions about look
 * and item input. One table pairs each action's name with the member that holds it, and both the
 * loading and the switching on and off walk that table. OnStart must run before the actions are
 * read, since until then they are missing and read as at rest.
 */
#include "game/player/controller/input_manager.h"

#include "engine/core/assets.h"
#include "engine/input/controls.h"
#include "engine/input/input.h"
#include "game/player/controller/input_action_names.h"

namespace Trekline {
namespace {

struct NamedAction {
    std::string_view name;
    // A pointer to member, so that one constant table serves whichever InputManager applies it.
    InputAction InputManager::* action;
};

// An action left out of this table is neither loaded nor enabled, and so stays at rest.
constexpr NamedAction kActions[] = {
    {InputActionNames::Movement, &InputManager::movementInputAction},
    {InputActionNames::MouseLook, &InputManager::mouseLookInputAction},
    {InputActionNames::ControllerLook, &InputManager::controllerLookInputAction},
    {InputActionNames::Sprint, &InputManager::sprintInputAction},
    {InputActionNames::Dash, &InputManager::dashInputAction},
    {InputActionNames::Jump, &InputManager::jumpInputAction},
    {InputActionNames::Crouch, &InputManager::crouchInputAction},
    {InputActionNames::Interact, &InputManager::interactInputAction},
    {InputActionNames::Reload, &InputManager::reloadInputAction},
    {InputActionNames::Menu, &InputManager::menuInputAction},
    {InputActionNames::LeanLeft, &InputManager::leanLeftInputAction},
    {InputActionNames::LeanRight, &InputManager::leanRightInputAction},
    {InputActionNames::Slow, &InputManager::slowInputAction},
    {InputActionNames::Drop, &InputManager::dropInputAction},
    {InputActionNames::Fire, &InputManager::fireInputAction},
    {InputActionNames::FireAlternative, &InputManager::fireAlternativeInputAction},
    {InputActionNames::Zoom, &InputManager::zoomInputAction},
    {InputActionNames::Holster, &InputManager::holsterInputAction},
    {InputActionNames::ItemChange, &InputManager::itemChangeAction},
    {InputActionNames::Item1Select, &InputManager::item1Select},
    {InputActionNames::Item2Select, &InputManager::item2Select},
    {InputActionNames::Item3Select, &InputManager::item3Select},
    {InputActionNames::Item4Select, &InputManager::item4Select},
    {InputActionNames::Item5Select, &InputManager::item5Select},
    {InputActionNames::Item6Select, &InputManager::item6Select},
    {InputActionNames::Item7Select, &InputManager::item7Select},
    {InputActionNames::Item8Select, &InputManager::item8Select},
    {InputActionNames::Item9Select, &InputManager::item9Select},
    {InputActionNames::Submit, &InputManager::submitAction},
    {InputActionNames::Cancel, &InputManager::cancelAction},
    {InputActionNames::InvestigateRotation, &InputManager::investigateRotationAction},
    {InputActionNames::InvestigateZoom, &InputManager::investigateZoomAction},
};

} // namespace

// Follows the device used last, so the answer can change in the middle of play.
bool InputManager::isGamepad() { return Input::LastDevice() == InputDevice::Gamepad; }

void InputManager::OnStart() {
    const Json asset = Assets::Load(inputActions);
    try {
        if (const Json* axes = asset.Find("axes")) Controls::Bind(*axes);
        // A null entry makes a missing action, which reads as at rest. An error part of the way
        // through keeps the actions already built and leaves the later ones as they were.
        for (const auto& [name, action] : kActions) this->*action = InputAction(name, asset["actions"][name]);
    } catch (const JsonError& error) {
        Assets::Reject(inputActions, error.what());
    }
    // Has to follow the loop: a newly built action starts out disabled, and the assignments above
    // replace whatever state was there.
    SetActiveAllControls(true);
}

void InputManager::SetActiveAllControls(bool value) {
    // Missing actions stay disabled even when the value is true, because SetEnabled also requires
    // a name.
    for (const NamedAction& named : kActions) (this->*named.action).SetEnabled(value);
}

Vec2 InputManager::Inverted(Vec2 look, bool useInvert) const {
    // Only the vertical part flips, and only if both the caller and the setting ask for it: (3, 2)
    // becomes (3, -2).
    return {look.x, useInvert && invertVerticalLook ? -look.y : look.y};
}

Vec2 InputManager::GetLookInput(bool useInvert) const {
    const Vec2 mouse = GetMouseLookInput();
    // The two are never added together: any mouse movement in the frame, however small, shuts out
    // the controller.
    return Inverted(LengthSquared(mouse) == 0 ? GetControllerLookInput() : mouse, useInvert);
}

Vec2 InputManager::GetInvestigateRotationInput(bool useInvert) const {
    return Inverted(investigateRotationAction.Pair(), useInvert);
}

int InputManager::GetSelectItemInput() const {
    // Items count from 1, in step with the list below, so the order of the list decides the number
    // returned. Pressing the third and fifth together gives 3.
    int item = 1;
    for (const InputAction* select : {&item1Select, &item2Select, &item3Select, &item4Select, &item5Select,
                                      &item6Select, &item7Select, &item8Select, &item9Select}) {
        // Performed is true only in the frame of the press, so holding the key does not select
        // again.
        if (select->Performed()) return item;
        ++item;
    }
    // No item was picked in this frame; callers must test for this before using the number.
    return -1;
}

} // namespace Trekline
