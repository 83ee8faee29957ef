#pragma once

#include "engine/physics/collider.h"

// What an object is to the player's eye and to zones.
namespace Tag {
inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCar = "Car";
inline constexpr std::string_view kCarButton = "ButtonInteractive";
inline constexpr std::string_view kBodyPart = "MainDetail";
inline constexpr std::string_view kBodyPartGhost = "CarDetail";
inline constexpr std::string_view kLinePart = "CarPartsConveer";
inline constexpr std::string_view kLinePartGhost = "CarParts";
inline constexpr std::string_view kSprayCan = "Spray";
inline constexpr std::string_view kWrench = "Wrench";
} // namespace Tag

namespace GameLayer {
inline constexpr int kDefault = 0;
inline constexpr int kZone = 2; // no ray sees it
inline constexpr int kCarried = 11;
inline constexpr int kGhost = 18;
inline constexpr int kCarButton = 19;
} // namespace GameLayer

inline bool IsPlayer(const Collider& collider) { return collider.object->tag == Tag::kPlayer; }

// For objects that a scene may leave out.
inline void ShowIfPresent(Ref<Object> object, bool shown) {
    if (object) object->SetActive(shown);
}
