#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

enum class CarStyle { Hatchback, Sedan, Pickup, Van, OffRoader, Coupe, Sports };

// How finely a car is drawn. From the middle distance its curves take fewer steps, and what is too small to
// tell apart there, or hidden, is left out.
enum class Detail { Near, Middle };

inline constexpr std::array kCarStyles{CarStyle::Hatchback, CarStyle::Sedan, CarStyle::Pickup, CarStyle::Van,
                                       CarStyle::OffRoader, CarStyle::Coupe, CarStyle::Sports};

// The numbers that a body is made from, in metres. A car's own space has its origin on the ground under the
// middle of the body, and z forward.
struct CarShape {
    enum class Tail { Trunk, Hatch, Bed };

    // A line up the side of the cabin, by its z at the waist and at the roof.
    struct Post {
        float foot, head;
    };

    static const CarShape& Of(CarStyle style);

    std::string_view name;
    Color paint; // the one that it wears in a catalogue
    Color seats;
    float mass; // kg

    float length, width;
    float corner; // radius, seen from above
    float frontAxle, rearAxle, wheelRadius, tyreWidth;
    float rim; // share of the wheel's radius
    int spokes;

    // Heights
    float sill, bumper, nose, waist, tailTop, roof;

    // The cabin from front to back. Without a second window, `lastWindow` is the same as `doorPost`.
    Post windscreen, doorPost, lastWindow, back;
    float lean;  // how much narrower the roof is on each side
    float droop; // how much lower its ends are

    Tail tail = Tail::Trunk;
    float rearDoorEnd = 0; // z; 0 for two doors
    bool roundLamps = false;
    bool rugged = false; // bare plastic around the wheels
    bool rearBench = true;

    bool FourDoors() const { return rearDoorEnd != 0; }
    float HalfWidth() const { return width / 2; }
    float ArchRadius() const { return wheelRadius + (rugged ? 0.085f : 0.05f); }
    float Floor() const { return sill + 0.07f; }
    // Wheels count front left, front right, rear left, rear right.
    Vec3 Hub(int wheel) const {
        return {(HalfWidth() - tyreWidth / 2 + 0.005f) * (wheel % 2 ? 1.f : -1.f), wheelRadius,
                wheel < 2 ? frontAxle : rearAxle};
    }
    // Where the hips of someone in the right front seat are.
    Vec3 Seat() const {
        return {width * 0.2f, std::max(std::min(roof - 0.98f, waist - 0.36f), Floor() + 0.13f),
                doorPost.foot + 0.3f};
    }
};
