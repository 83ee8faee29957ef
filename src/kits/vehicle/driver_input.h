#pragma once

#include <string_view>

// The names in Controls that a vehicle is driven by. Keys and gamepad are bound in assets/vehicles/keys.json.
namespace DrivingControl {
inline constexpr std::string_view kGas = "Gas", kBrake = "Brake", kHandbrake = "Handbrake";
inline constexpr std::string_view kSteer = "Steer", kSteerLeft = "Steer Left", kSteerRight = "Steer Right";
inline constexpr std::string_view kOrbitX = "Orbit X", kOrbitY = "Orbit Y";
} // namespace DrivingControl

// What a driver's hands and feet are doing.
struct DriverInput {
    static DriverInput FromControls();

    float gas = 0, brake = 0; // 0 to 1; from a standstill, the brake reverses
    float steer = 0;          // -1 to 1, right being positive
    bool handbrake = false;
};
