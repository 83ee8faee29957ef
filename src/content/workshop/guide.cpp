/*
 * Makes what leads the player on: the line on the ground, the bobbing marker, the joystick's
 * pointing hand and the hints. AddGuide creates the Tutorial and stores it in the shared scene,
 * where later builders such as AddDoors add their targets.
 */
#include "content/models/shaper.h"
#include "content/workshop/gameplay.h"
#include "content/workshop/marks.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/world.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/tutorial/hints_controller.h"
#include "game/core/tutorial/tutorial.h"
#include "game/core/tutorial/tutorial_widgets.h"
#include "game/player/player_detail.h"
#include "kits/touch/joystick.h"

namespace {

// Two arrowheads to the metre, pointing along u.
TexturePtr Chevrons() {
    constexpr Int2 kSize{160, 64};
    Bitmap bitmap(kSize);
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            // Moving away from the middle row shifts the stripe back by as many pixels. The
            // stripe's centre is where `along` is 40: x is 39.5 beside the middle and 24 at 16
            // pixels aside, so the tip points to larger x. The period of 80 fits twice into 160,
            // so the repeats join without a seam.
            const float aside = std::abs(float(y) - 31.5f), along = std::fmod(float(x) + aside, 80.f);
            // The first factor is full within 7.5 pixels of the stripe's centre and fades to
            // nothing at 9. The second cuts the arrowhead off between 16 and 17 pixels aside.
            bitmap.At(x, y) =
                ToPixel(kWhite.WithAlpha(Clamp01((9 - std::abs(along - 40)) / 1.5f) * Clamp01(17 - aside)));
        }
    }
    const auto texture = std::make_shared<Texture>(std::move(bitmap));
    texture->repeats = texture->mipmaps = true;
    return texture;
}

Ref<LineRenderer> AddGuideLine() {
    const Ref<LineRenderer> line = Object::Create("GuideLine")->Add<LineRenderer>();
    line->lieFlat = true;
    line->scrollSpeed = 0.8f;
    line->startColor = Palette::kSafetyYellow.WithAlpha(0.7f);
    line->endColor = Palette::kSafetyYellow;
    line->material->texture = Chevrons();
    return line;
}

// An arrow that bobs over its object, and is seen through walls.
Ref<Object> AddMarker() {
    const Ref<Object> marker = Object::Create("TutorialMarker"),
                      arrow = marker->AddChild("Arrow", kUp * 0.45f);
    ModelDraft draft;
    Shaper(draft)
        .With(MakeMaterial({.glow = Palette::kSafetyYellow.Shaded(0.35f), .seeThrough = true, .onTop = true}))
        .Lathe({{0, 0}, {0.14f, 0.2f}, {0.055f, 0.2f}, {0.055f, 0.4f}, {0, 0.4f}}, Palette::kSafetyYellow,
               10);
    arrow->Add<MeshRenderer>(draft.Finish());
    // The child bobs between 0.45 and 0.65 m, so the marker itself can be moved to a target
    // without disturbing the tween.
    Tweens::MoveLocal(arrow, kUp * 0.65f, 0.6f)
        .Eased(Ease::InOutSine)
        .Looped(Tween::kForever, LoopKind::Yoyo);
    marker->SetActive(false);
    return marker;
}

void AddJoystickHint() {
    // The joystick must already be in the world, though it may be inactive.
    const Ref<Joystick> joystick = World::Find<Joystick>(Search::AlsoInactive);
    const Ref<JoystickTutorial> hint = joystick->object->Add<JoystickTutorial>();
    hint->joystick = joystick;
    hint->joystickTutorial = AddPointingHand(joystick->base->object, "JoystickHint");
}

} // namespace

void AddGuide(DayScene& scene) {
    scene.player->Get<PlayerDetail>()->lineRenderer = AddGuideLine();
    scene.tutorial = Object::Create("Tutorial")->Add<Tutorial>();
    scene.tutorial->tutorialMarker = scene.linker->pointTutorial = AddMarker();
    AddJoystickHint();

    const Ref<HintsController> hints = scene.tutorial->object->Add<HintsController>();
    scene.tutorial->hintsController = hints;
    const Ref<Button> more = scene.ui->buttonHintsAdd;
    more->clicked += {hints, &HintsController::ShowFreeHint};
    // The button for more hints shows at exactly zero hints left and hides again at any other
    // number.
    hints->OnHintsNumberUpdate += [more](int left) { more->object->SetActive(left == 0); };
}
