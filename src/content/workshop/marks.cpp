/*
 * Puts up the things that guide the player: triggers, floor rings, floating signs, a tapping hand
 * and the look and collider of a ghost part. AddZone is built from AddTriggerBox and
 * AddFloatingSign. The functions hand back what they made, so that the caller can hang behaviour
 * or more content on it, as the parts shop does with its ShopTrigger on a zone.
 */
#include "content/workshop/marks.h"

#include "content/models/shaper.h"
#include "game/core/scene_names.h"
#include "game/core/tutorial/tutorial_widgets.h"
#include "game/core/utilities/look_at.h"
#include "game/workshop/ghost_look.h"

namespace {

constexpr float kZoneRadius = 0.85f, kGhostMargin = 0.15f;
// Between 22 and 26 m from the viewer the ring still shows but its sign does not.
constexpr float kSignReach = 22, kRingReach = 26; // m
constexpr float kRingPulse = 0.6f;                // s from bright to gone

} // namespace

Ref<Object> AddTriggerBox(Ref<Object> parent, std::string name, Vec3 size, Vec3 center) {
    const Ref<Object> box = parent->AddChild(std::move(name));
    box->SetLayer(GameLayer::kZone);
    box->Add<BoxCollider>(size, center)->SetTrigger(true);
    return box;
}

Ref<Object> AddZone(Ref<Object> parent, std::string name, std::string_view icon, Color color) {
    // The trigger is a square inside the round ring: its side is 0.85 * 1.3 = 1.105 m, so its
    // corners lie about 0.78 m from the middle. Raised by kUp, its 2 m of height start at the
    // floor.
    const Ref<Object> zone =
        AddTriggerBox(parent, std::move(name), {kZoneRadius * 1.3f, 2, kZoneRadius * 1.3f}, kUp);
    ModelDraft draft;
    const Shaper pen = Shaper(draft).With(Finishes::Get().veil);
    pen.Disc(kUp * 0.02f, kZoneRadius, color.WithAlpha(0.1f), color.WithAlpha(0.5f), 28);
    // A raised rim just outside the disc, 9 cm wide and 3 cm high, open underneath.
    pen.Lathe({{kZoneRadius + 0.09f, 0.02f},
               {kZoneRadius + 0.09f, 0.05f},
               {kZoneRadius, 0.05f},
               {kZoneRadius, 0.02f}},
              color, 28);
    zone->Add<MeshRenderer>(draft.Finish())->drawDistance = kRingReach;
    if (!icon.empty()) {
        AddFloatingSign(zone, "Badge", 0.75f, {56, 56})
            .Group("Disc")
            .Stretch()
            .Backed(Theme::Shape::Disc, color)
            .Icon("Icon", icon, 34)
            .Tinted(Palette::kDarkText);
    }
    return zone;
}

Pane AddFloatingSign(Ref<Object> parent, std::string name, float height, Vec2 size, float metresPerUnit) {
    const Ref<Object> pivot = parent->AddChild(std::move(name), kUp * height);
    pivot->Add<LookAt>();
    const Pane sign = WorldSign(pivot, "Sign", size, metresPerUnit);
    // The half turn is on the child, since LookAt turns the pivot.
    sign->SetLocalRotation(Euler(0, 180, 0));
    sign.As<WorldCanvas>()->drawDistance = kSignReach;
    return sign;
}

Pane AddPointingHand(const Pane& target, std::string name, bool ringed) {
    constexpr float kSize = 64, kRingOver = 10;
    const Pane hint = target.Group(std::move(name)).Stretch();
    if (ringed) {
        // A negative inset, so the ring reaches past the edges of the target.
        const Pane ring = hint.Group("Glow").Stretch(Vec2(-kRingOver)).Backed(Theme::Shape::Ring, kWhite);
        ring.Untouchable()->Add<ImageLoopFader>()->fadeDuration = kRingPulse;
    }
    const Pane pointer = hint.Group("Pointer").Centered({1, 1}).Shift({-62, -62});
    const Pane hand = pointer.Group("Hand").Size(Vec2(kSize)).Shift({100, 0});
    const Pane shadow =
        hand.Icon("Shadow", "cursor-pointer", kSize).Tinted(kBlack.WithAlpha(0.45f)).Shift({-3, -3});
    hand.Icon("Icon", "cursor-pointer", kSize).Tinted(kWhite);
    // Ring, hand and animation all belong to the returned pane, so the caller handles the hint as
    // one thing.
    const Ref<TutorialHandAnim2> animation = hint->Add<TutorialHandAnim2>();
    animation->hand = hand;
    animation->shadow = shadow;
    return hint;
}

MaterialPtr GhostMaterial() {
    return MakeMaterial({.name = "Ghost",
                         .color = GhostLook::kIdle,
                         .glow = GhostLook::kIdle,
                         .seeThrough = true,
                         .onTop = true});
}

Ref<Collider> AddGhostCollider(Object& ghost, const Bounds& box) {
    ghost.SetLayer(GameLayer::kGhost);
    // The margin counts on both sides: a box 1 m wide gets a collider of 1.3 m about the same
    // centre.
    const Ref<Collider> collider = ghost.Add<BoxCollider>(box.Size() + 2 * kGhostMargin, box.Center());
    collider->SetTrigger(true);
    return collider;
}
