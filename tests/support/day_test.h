#pragma once

#include "engine/device/device.h"
#include "engine/storage/save_file.h"
#include "game/core/game_controller.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/player/controller/camera/smooth_look.h"
#include "game/player/controller/player.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "support/game_test.h"

// The game's own scene, free of ads. Save what the test is given, and then call EnterDay.
class DayTest : public GameTest {
protected:
    void BeforeLaunch() override { Device::Profile().noAds = true; }

    // Until everything saved is back in its place.
    void EnterDay() {
        Tap("ContinueButton");
        ASSERT_TRUE(PlayUntilScene("Scene_Day"));
        Play(2.2);
    }

    static Linker& Links() { return *Linker::instance(); }
    static PlayerDetail& Hands() { return *Links().playerRoot->playerDetail; }
    static int& Money() { return Links().gameController->money; }

    // Active or not.
    static Ref<Object> Named(std::string_view outer, std::string_view inner = {}) {
        const Ref<Object> found = World::FindNamed(outer, Search::AlsoInactive);
        return inner.empty() ? found : found->Require(inner);
    }

    void StandAt(Ref<Object> place, Vec3 offset = {}) {
        Links().playerRoot->player->Teleport(place->Position() + offset + kUp * 0.92f);
        Play(0.2);
    }

    // Turns the eyes to the point.
    void Aim(Vec3 point) {
        Trekline::SmoothLook& look = *Links().playerRoot->player->smoothLook;
        const Vec3 to = point - look.object->Position();
        look.Rebase(std::atan2(to.x, to.z) * kDegreesPerRadian);
        look.rotationY = std::atan2(to.y, glm::length(Vec2(to.x, to.z))) * kDegreesPerRadian;
        Play(0.3);
    }
};
