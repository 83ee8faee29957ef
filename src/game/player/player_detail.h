#pragma once

#include "engine/animation/tween.h"
#include "engine/audio/audio_clip.h"

class CarPartsConveer;
class LineRenderer;
class ParticleEmitter;
class PlayerRoot;
class RootElement;
class SprayCan;
class StorageConveyor;
class Wrench;

// The player's hands: what they hold, and how it is taken, fitted, unloaded and dropped.
class PlayerDetail final : public Component {
public:
    static constexpr int kMostCrates = 4;

    float setupDetailCooldown = 0; // seconds between taking, fitting, detaching and dropping
    Ref<Object> handPoint;
    Ref<LineRenderer> lineRenderer; // the guide line, which the tutorial uses too
    AudioClipPtr setupSound, weldingSound;
    Ref<Object> weld; // the torch
    Ref<ParticleEmitter> orbEffectWelding;

    Ref<RootElement> detail;
    Ref<CarPartsConveer> carParts;                  // a part of a line, or the top crate
    std::vector<Ref<CarPartsConveer>> storageParts; // the crates, from the bottom up
    int currentDetailInHand = 0;                    // crates
    float carPartsOffset = 0;                       // the height of the next
    Ref<StorageConveyor> currentStorage;

    void TakeDetailCar(Ref<RootElement> part);
    void TakeSpray(Ref<SprayCan> spray);
    void TakeWrench(Ref<Wrench> wrench);
    void TakeCarPartConveer(Ref<CarPartsConveer> part);

    // Fits what is held to the armed ghost, or unloads crates.
    void SetupDetailCar();
    void DropDetailCar();
    // The part is on its car now, by whatever means. Nothing happens unless it is the one that is held.
    void LetGoOf(const RootElement& part);
    void EnterCarHandle();

    bool CanInteract() const { return !cooldown_; }
    void SetupCooldown();
    void StatusLineRender(bool status);
    // The line runs between these two points of the world.
    void DrawGuideLine(Vec3 from, Vec3 to);
    void PlaySetupSound();

    // Stacks what is left after unloading.
    void DeleteNullStorage();
    void UpdateDetailInHand();

    void StatusWeld(bool status) { weld->SetActive(status); }
    void WeldActivate();

private:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void Hold(Ref<Object> item, Vec3 position, Vec3 angles);
    void Disarm();
    void ShowHands();
    void FitBodyPart();
    void FitLinePart();
    void UnloadCrates();
    void DropBodyPart(Vec3 force);
    void DropLineItems(Vec3 force);

    Ref<PlayerRoot> playerRoot_;
    Ref<SprayCan> spray_;
    Ref<Wrench> wrench_;
    RoutineHandle cooldown_;
    Tween swing_;
};
