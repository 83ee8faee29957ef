/*
 * Gives the controller's layers, layer masks and tags one place to be named, and declares the
 * component and the start-up step behind the bootstrap object. The masks are computed from the
 * layer numbers, so a changed number carries over to its mask.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/instance.h"
#include "engine/scene/object.h"

namespace Trekline {

// Keeps the controller's bootstrap object alive across scenes, and names its layers and tags.
class Game final : public Component {
public:
    // These are bit positions in a 32-bit mask, so a number must stay within 0 to 31.
    struct Layer {
        static constexpr int Default = 0;
        static constexpr int Water = 4;
        static constexpr int UI = 5;
        static constexpr int PlayerCollide = 8;
        static constexpr int PlayerIgnore = 9;
        static constexpr int Player = 10;
        static constexpr int PlayerItems = 11;
    };

    // One bit per layer: PlayerItems is 1 << 11, or 2048. Join several with | to match more than
    // one.
    struct LayerMask {
        static constexpr std::uint32_t Default = 1u << Layer::Default;
        static constexpr std::uint32_t Water = 1u << Layer::Water;
        static constexpr std::uint32_t UI = 1u << Layer::UI;
        static constexpr std::uint32_t PlayerCollide = 1u << Layer::PlayerCollide;
        static constexpr std::uint32_t PlayerIgnore = 1u << Layer::PlayerIgnore;
        static constexpr std::uint32_t Player = 1u << Layer::Player;
        static constexpr std::uint32_t PlayerItems = 1u << Layer::PlayerItems;
    };

    struct Tags {
        static constexpr std::string_view Untagged = "Untagged";
        static constexpr std::string_view Climbable = "Climbable";
        static constexpr std::string_view Interactable = "Interactable";
    };

    // Returned by reference, because OnInit assigns the component through it.
    static Ref<Game>& instance() { return InstanceOf<Game>(); }

    int ExecutionOrder() const override { return -998; }
    void OnInit() override;
};

// The start-up step that makes the bootstrap object, before the first scene.
struct GameInit {
    static constexpr std::string_view kTemplate = "Game";

    static void Init();
};

} // namespace Trekline
