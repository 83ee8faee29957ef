/*
 * Counts taps on one scene object and, when enough come in time and an access code is set, swaps
 * the running scene for an empty one with a camera and the access gate. Taps arrive by two paths,
 * the click listener and a ray cast at the object's collider, and both end in OnClick. The name of
 * the scene left behind goes through the gate to ShowWindow, and from there to the menu.
 */
#include "framework/services/devmenu/hidden_information.h"

#include "engine/audio/audio_listener.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"
#include "framework/core/settings/zeb_settings.h"
#include "framework/services/devmenu/access_gate_window.h"
#include "framework/services/devmenu/hidden_window.h"

namespace ZEB {
namespace {

constexpr int kTapsToOpen = 6;
constexpr float kSecondsForTaps = 8;
constexpr Color kBackdrop = Color::Hex(0x8c3939);

} // namespace

const std::string& HiddenInformation::passValue() { return ZEBSettings::settings().hidden_menu_access_code; }

void HiddenInformation::OnStart() {
    if (object->Get<Collider>()) Global<PointerRouter>().pressed += {this, &HiddenInformation::OnAnyPress};
}

void HiddenInformation::OnAnyPress(const Pointer& pointer) {
    if (!Running() || pointer.over || !Camera::Main()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenRay(pointer.position));
    if (hit && hit->collider->object == object) OnClick(pointer);
}

void HiddenInformation::OnClick(const Pointer&) {
    if (!active || passValue().empty()) return;
    // The first tap starts the clock and later ones do not extend it: a sixth tap at 7 seconds
    // opens the gate, while one at 9 finds the count cleared at 8 and starts a new series.
    if (++clicksInRow_ == 1) CallAfter(kSecondsForTaps, {this, &HiddenInformation::ClearCountClicks});
    if (clicksInRow_ < kTapsToOpen) return;
    // Without this, the clear still pending could cut a later series short.
    CancelCalls();
    ClearCountClicks();
    ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
    const Ref<Scene> left = World::ActiveScene();
    const std::string backTo = left->Name();
    World::SetActiveScene(World::CreateEmptyScene(std::string(kScene)));
    World::Unload(left);

    const Ref<Object> camera = Object::Create("Camera");
    camera->Add<AudioListener>();
    camera->Add<Camera>()->background = kBackdrop;
    Utility::AccessGateWindow::Open(passValue(), &ShowWindow, backTo, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
    CanvasConstructor::Open<HiddenWindow>(std::string(kScene), CanvasConstructor::CreateSimpleCanvas(),
                                          backToSceneName);
}

} // namespace ZEB
