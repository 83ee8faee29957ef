/*
 * Puts the game's player on a floor and moves it through queued key changes, as a real keyboard
 * would. SetUp builds the scene and plays 1.6 seconds of it before a test begins; the helpers then
 * queue keys or read the body's position and velocity.
 */
#pragma once

#include "content/player/player_rig.h"
#include "content/player/walking_controls.h"
#include "engine/render/camera.h"
#include "game/player/controller/movement/player_movement.h"
#include "support/physics_test.h"
#include "support/touches.h"

// The game's player and controls on a bare floor, at the origin and facing along z.
class WalkingTest : public EngineTest {
protected:
    GameDefinition Game() override { return {.beforeFirstScene = {{"Controller", &StartPlayerController}}}; }

    void SetUp() override {
        EngineTest::SetUp();
        floor = Floor();
        BuildLookPad();
        AddWalkingControls(ScreenCanvas("Hud"));
        player = BuildPlayer({});
        body = player->controller;
        Play(1.6);
    }

    Vec3 Feet() const { return body->GetPlayerBottomPosition(); }
    Object& Eyes() const { return *player->playerCamera->object; }
    float Speed() const { return glm::length(Flat(body->velocity)); }

    static void Down(Key key) { Input::Queue(KeyChange{key, true}); }
    static void Up(Key key) { Input::Queue(KeyChange{key, false}); }
    // The three frames after the release let the game take the queued key-up, so the caller sees
    // the state after the key has risen.
    void Hold(Key key, double seconds = 0.05) {
        Down(key);
        Play(seconds);
        Up(key);
        Frames(3);
    }
    // Teleport moves the object's origin, not its feet, so the gap between them is added: with the
    // origin at height 1 and the feet at 0, a point at height 2 sends the origin to 3.
    void PutFeetAt(Vec3 point) { player->Teleport(point + player->object->Position() - Feet()); }

    Ref<BoxCollider> floor;
    Ref<Trekline::Player> player;
    Ref<Trekline::PlayerMovement> body;
};
