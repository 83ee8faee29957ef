#pragma once

#include "engine/core/globals.h"
#include "engine/core/ref.h"

class Vehicle;

enum class HandlingPreset { Normal = 1, Drift = 2 };
enum class TouchSteering { Buttons = 0, Wheel = 1 };

// How the tyres grip and how much the driver is helped.
struct Handling {
    float frontGrip, rearGrip; // most sideways force, as a share of the load
    float slidingGrip;         // the share of that which is left far past the peak
    float rearDrive;           // share of the torque
    float powerSlide;          // degrees that full lock and full throttle swing the tail out
    float slidePush;           // m/s², which keeps a slide from dying down
};

// What holds for all vehicles, in every scene.
struct VehicleSettings {
    static VehicleSettings& Get() { return Global<VehicleSettings>(); }

    const Handling& CurrentHandling() const {
        static constexpr Handling kNormal{1.25f, 1.4f, 0.85f, 0.55f, 0, 0},
            kDrift{1.15f, 1.05f, 0.85f, 0.7f, 36, 3};
        return preset == HandlingPreset::Drift ? kDrift : kNormal;
    }

    HandlingPreset preset = HandlingPreset::Normal;
    TouchSteering touchSteering = TouchSteering::Buttons;
    bool skidMarksOff = false, particlesOff = false;
    Ref<Vehicle> playerVehicle;
};
