#pragma once

#include "content/screens/pane.h"
#include "engine/render/mesh_renderer.h"

class Collider;

// What tells the player where to go and what to do, in the world and on the screen.

// A ring on the floor under `parent`, with a trigger over it and, if it is given one, a floating icon.
Ref<Object> AddZone(Ref<Object> parent, std::string name, std::string_view icon,
                    Color color = Palette::kSafetyYellow);
// A trigger that no ray sees.
Ref<Object> AddTriggerBox(Ref<Object> parent, std::string name, Vec3 size, Vec3 center);
// A canvas over `parent` that turns to the camera. Its object's parent is the one to move. A finer
// `metresPerUnit` draws small text sharper.
Pane AddFloatingSign(Ref<Object> parent, std::string name, float height, Vec2 size,
                     float metresPerUnit = 0.01f);
// A hand that taps at the middle of `target` from its lower right; a round target gets a ring round it that
// fades in and out, so that the eye finds it.
Pane AddPointingHand(const Pane& target, std::string name, bool ringed = true);

MaterialPtr GhostMaterial();
// A trigger around the model on `ghost`, large enough to stand out of the car that it is part of.
Ref<Collider> AddGhostCollider(Object& ghost, const Bounds& box);
