/*
 * Builds what the showroom screens share: a camera rig, the pose it looks from, and the question
 * asked before a purchase. The rig is two viewpoints and a camera whose brain follows the same
 * camera group, all inactive until something switches them on. The question comes back as its
 * panel, with its dim handed out through a reference.
 */
#include "content/workshop/showroom_screen.h"

#include "content/workshop/camera_groups.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "engine/ui/play_cover.h"
#include "kits/cameras/camera_brain.h"

void AddShowroomCameras(Showroom& room, const Pose& view) {
    const auto hidden = [&](std::string name) {
        const Ref<Object> object = room.object->AddChild(std::move(name));
        object->SetActive(false);
        return object;
    };
    room.transferCamera = hidden("EyesViewpoint");
    room.mainCamera = hidden("ShowViewpoint");
    room.mainCamera->SetPose(view);
    room.cameraBrain = hidden("ShowCamera");
    room.cameraBrain->tag = Camera::kMainTag;
    room.cameraBrain->Add<Camera>()->fieldOfView = 48;
    room.cameraBrain->Add<AudioListener>();
    for (const Ref<Object>& viewpoint : {room.transferCamera, room.mainCamera})
        viewpoint->Add<VirtualCamera>()->group = kShowroomCameras;
    room.cameraBrain->Add<CameraBrain>()->group = kShowroomCameras;
    room.cameraBrain->Add<PlayCover>(); // from the moment the view leaves the player, before the screen is up
}

Pose ShowroomViewOf(const Object& spot, Vec3 eye, float above) {
    constexpr float kAside = -8; // degrees
    // The turn is multiplied on the left, so it goes round the world's vertical and leaves the
    // tilt of the look as it was.
    return {eye, AngleAxis(kAside, kUp) * LookRotation(spot.Position() + kUp * above - eye)};
}

Pane AddShowroomConfirmation(const Pane& screen, Ref<CanvasGroup>& dim, Action cancel, Action confirm) {
    // Made before the panel, so that it lies under it. It is an object of its own, so the panel
    // and the dim have to be shown and hidden together.
    dim = screen.Group("ScreenDim").Stretch(Vec2(-400)).Tinted(Palette::kDimmer).Fading().Inactive();
    const Pane panel = Panel(screen, "Confirmation").Centered({520, 0}).Column().Inactive().CoversPlay();
    panel.Title("ConfirmPurchase");
    panel.Label("Price").FontSize(40).Bold().Tinted(Palette::kMoneyText);
    const Pane answers = panel.Group("Answers").Row().Even();
    answers.Button("CancelButton", "Cancel").Height(72).OnClick(std::move(cancel)).GoesBack();
    answers.Button("ConfirmButton", "DealerBuy", Style::Money).Height(72).OnClick(std::move(confirm));
    return panel;
}
