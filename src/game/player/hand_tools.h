#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

class Animator;
class CarElement;
class MeshRenderer;
class ParticleEmitter;
class RootCar;
class Slider;

// What the two tools share. Each has a collider and a rigid body on its object.
class HandTool : public Component {
protected:
    void Lift();
    void Throw(Vec3 force, Vec3 from);
};

class SprayCan final : public HandTool {
public:
    // What a puff of paint covers.
    struct PaintSphere {
        Color color = kWhite;
        float radius = 0.3f; // m
    };

    Ref<ParticleEmitter> sprayParticle;
    PaintSphere paintSphere;
    float reach = 2.2f; // m, from the eyes, along the crosshair

    void TakeSpray();
    void DropSpray(Vec3 force, Vec3 from);
    void Spraying();
    void StopSpray();
    void ChangeColor(Color color);
    void ChangeSize(const Slider& slider);
    bool IsSpraying() const;

private:
    // Paint lands where the crosshair is, on whatever paintable is hit there.
    void OnFrame() override;
};

class Wrench final : public HandTool {
public:
    // Its trigger "Work" starts a swing, whose cues "Repair" and "StopRepairing" call the methods of those
    // names.
    Ref<Animator> animator;
    bool work = false;

    void TakeWrench();
    void DropWrench(Vec3 force, Vec3 from);
    // One swing at a part, a car's body, or both.
    void ActivateWrench(Ref<MeshRenderer> mesh, Ref<CarElement> part, Ref<RootCar> car);
    void Repair();
    void StopRepairing();

private:
    void OnInit() override;
    void OnCue(const std::string& cue);

    Ref<MeshRenderer> currentMesh_;
    Ref<CarElement> currentCarElement_;
    Ref<RootCar> currentCarRoot_;
};
