#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/scene_names.h"

class CarElement;
class CarPartsConveer;
class MeshRenderer;
class PlayerRoot;
class ProtoCarConveer;
class ProtoCarElement;
class RootCar;
class SprayCan;
class Wrench;
struct RayHit;

// Finds what is under the crosshair, offers the HUD's buttons for it, and does what they say.
class PlayerController final : public Component {
public:
    float raycastDistance = 3;                          // m
    std::uint32_t rayLayer = 1u << GameLayer::kDefault; // apart from the ghosts'
    std::uint32_t buttonRay = 1u << GameLayer::kCarButton;
    AudioClipPtr takeDetalClip;
    Ref<Wrench> wrench; // the scene's
    bool wrenchInHand = false;

    Ref<ProtoCarConveer> currentPartProto() const { return currentPartProto_; }

    void TakeElement();
    void DetachElement();
    void RepairDetail();
    // The carried part of a line has been dropped, or fitted.
    void DropNotStorage();
    void SetupNotStorage() { currentPartsNotStorage_ = nullptr; }
    void EnterCarHandle();

private:
    // The buttons for one frame. They are switched once, since switching one off lets go of it. One that
    // holds no value stays as the last frame left it.
    struct Offers {
        std::optional<bool> take = false, detach = false, repair = false, enter = false;
    };

    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;

    std::optional<RayHit> Cast(Vec2 screenPoint, std::uint32_t layers) const;
    void AimAtGhosts(const Object& aimed);
    void AimAtItems(const Object& aimed, Offers& offers);
    void AimAtBodyPart(const Object& aimed, Offers& offers);
    void AimAtCar(const RayHit& hit, Offers& offers);
    void Show(const Offers& offers);
    void PassOnTap();
    void TakeFromLine();
    void PlayTakeSound();

    Ref<PlayerRoot> playerRoot_;
    Ref<ProtoCarElement> currentDetail_;
    Ref<ProtoCarConveer> currentPartProto_;
    Ref<CarElement> carElement_;
    Ref<SprayCan> currentSpray_;
    Ref<Wrench> currentWrench_;
    Ref<CarPartsConveer> currentParts_, currentPartsNotStorage_;
    Ref<MeshRenderer> currentRepairMesh_;
    Ref<RootCar> currentRepairBody_;
};
