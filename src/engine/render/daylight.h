#pragma once

#include "engine/render/drawable.h"

// The one light that casts shadows. It shines along its object's forward.
class Sun final : public Enrolled<Sun> {
public:
    Color color{0.44f, 0.38f, 0.25f};
    bool shadows = true;
};

// The light from all around, and the haze that the distance fades into.
struct Atmosphere {
    Color zenith = Color::Hex(0x3f8fe0), horizon = Color::Hex(0xd3e8f5);
    Color lightFromAbove{0.73f, 0.78f, 0.87f}, lightFromBelow{0.74f, 0.70f, 0.65f};
    float hazeStart = 50, hazeEnd = 520; // m
};

// A gradient around the camera, and the atmosphere of the scene.
class Sky final : public Drawable {
public:
    Atmosphere atmosphere;
    MeshPtr clouds; // inside a sphere of radius 1, shown by their vertex colours

    // The default one where no sky is running.
    static Atmosphere Current();
    // For whichever sky is running.
    static void SetHazy(bool hazy);
    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    void OnEnable() override;

    MeshPtr dome_;
    MaterialPtr material_ = MakeMaterial({.lit = false, .twoSided = true, .hazy = false});
};
