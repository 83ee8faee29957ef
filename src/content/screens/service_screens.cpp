/*
 * Registers the builders of three service screens under their template names, and a sprite that is
 * drawn in code. A builder gets the root object, describes the tree under it with Pane, and adds
 * the component that runs the screen. In the warning dialog the picture, texts, progress ring,
 * option and buttons start inactive, so a message shows just those it needs. Registration has to
 * come before the first request for a template or the sprite.
 */
#include "content/screens/service_screens.h"

#include "content/screens/pane.h"
#include "engine/animation/animator.h"
#include "engine/core/resources.h"
#include "framework/core/scenes/scene_widgets.h"
#include "framework/core/ui/service_fade.h"
#include "framework/core/ui/service_message.h"
#include "framework/core/ui/warning_panel.h"

using namespace ZEB;

namespace {

constexpr Color kNight = Palette::kPanel.WithAlpha(1);

void BuildFadeScreen(Object& root) {
    const Pane screen = Pane(root).Stretch().Tinted(kNight);
    // The whole screen starts clear; its wipe and loading parts are inactive besides.
    root.Add<CanvasGroup>()->alpha = 0;
    screen.Group("Wipe").Stretch().Tinted(kNight).Inactive().As<Image>()->fill = Image::Fill::Horizontal;

    const Pane loading = screen.Group("Loading").Centered({520, 0}).Column().Inactive();
    const Pane emblem = loading.Group("Emblem").Size({132, 132});
    emblem.Group("Groove").Stretch().Backed(Theme::Shape::Ring, Palette::kCard);
    // Lies exactly over the groove. The radial fill draws a part of the ring, and the groove shows
    // where the rest would be.
    const Pane ring = emblem.Group("Ring").Stretch().Backed(Theme::Shape::Ring, Palette::kSafetyYellow);
    ring.As<Image>()->fill = Image::Fill::Radial;
    ring->Add<SceneManagement::LoadingIndicator>();
    emblem.Icon("Icon", "car", 64);

    loading.Title("Loading");
    loading.Group("Bar")
        .Height(12)
        .Backed(Theme::Shape::Pill, Palette::kCard)
        .Group("Fill")
        .Stretch()
        .Backed(Theme::Shape::Pill, Palette::kSafetyYellow)
        ->Add<SceneManagement::LoadingProgressRect>();
    loading.Label("Percent").Height(30).Quiet()->Add<SceneManagement::LoadingPercent>();
    root.Add<ServiceFade>();
}

Ref<Animator> AddPopAnimation(Object& root) {
    const auto scaling = [](std::string name, const std::vector<Curve::Key>& keys) {
        // The clips scale the child with this name, so it must match the panel that
        // BuildWarningPanel creates.
        AnimationClip::Track track{"Frame", AnimationClip::Channel::Scale, {}};
        for (const auto& [time, scale] : keys) track.curve.keys.push_back({time, Vec3(scale)});
        return std::make_shared<AnimationClip>(
            AnimationClip{.name = std::move(name), .length = track.curve.Length(), .tracks = {track}});
    };
    const Ref<Animator> animator = root.Add<Animator>();
    // Runs on unscaled time, so the dialog still opens and closes while the game's time is
    // stopped.
    animator->unscaled = true;
    // Show grows from 0.7 past full size to 1.03 and settles at 1. Hide swells to 1.03 first and
    // then shrinks to nothing. With no blend, a clip starts at once from its first key.
    animator->clips = {scaling("Show", {{0, 0.7f}, {0.14f, 1.03f}, {0.22f, 1}}),
                       scaling("Hide", {{0, 1}, {0.06f, 1.03f}, {0.25f, 0}})};
    animator->transitions = {{.to = "Show", .trigger = "Show", .blend = 0},
                             {.to = "Hide", .trigger = "Hide", .blend = 0}};
    return animator;
}

void BuildWarningPanel(Object& root) {
    const Ref<WarningPanel> dialog = root.Add<WarningPanel>();
    // The root itself is the dimmer, and the frame stands on it. The padding is set after Column,
    // which gives a new Stack the usual padding of a panel.
    const Pane frame = Panel(Pane(root).Stretch().Tinted(Palette::kDimmer).CoversPlay(), "Frame")
                           .Tinted(Palette::kPanel.WithAlpha(1))
                           .Centered({640, 0})
                           .Column(22)
                           .Padding({36, 32});
    frame->Add<PointerClickHandler>(); // so that a tap on the dialog is not one beside it
    dialog->panel = frame;
    dialog->animator = AddPopAnimation(root);
    dialog->tigle_text = frame.Title({}).Inactive();

    dialog->image = frame.Picture("Picture").Height(170).Inactive();
    // Picture() made the image untouchable, so it has to be switched on again here.
    dialog->image->catchesPointer = true;
    dialog->warning_text = frame.Label("Message").FontSize(28).Inactive();
    dialog->process_indicator =
        frame.Group("Progress").Size({72, 72}).Backed(Theme::Shape::Ring, Palette::kSafetyYellow).Inactive();
    dialog->process_indicator->fill = Image::Fill::Radial;

    // The whole row is the toggle, so that it comes and goes with its caption.
    const Pane option = frame.Field("Option", {}).Tinted(kClear).Inactive();
    const Pane look = option.Switch("Look");
    // The switch lends only its look: its own button is off, and the toggle on the row drives its
    // check mark.
    look.As<Button>()->SetEnabled(false);
    dialog->toggle_text = option.Part("Caption");
    dialog->toggle = option->Add<Toggle>();
    dialog->toggle->checkMark = look.Part("CheckMark");

    const Pane buttons = frame.Group("Buttons").Row().Even();
    dialog->cancel_button = buttons.Button("CancelButton", "Cancel").GoesBack().Inactive();
    dialog->accept_button = buttons.Button("AcceptButton", "Accept", Style::Primary).Inactive();
}

void BuildServiceMessage(Object& root) {
    // Pinned without an inset; the padding keeps the plate off the edges, twice as far at the
    // bottom as at the sides.
    const Pane toast =
        Pane(root).Pin(At::kBottom, {}).Width(820).Column().Padding({Theme::kMargin, 2 * Theme::kMargin});
    const Ref<Label> text = Panel(toast, "Plate").Column().Padding({Theme::kPadding, 16}).Label("Message");
    // Called once the plate and its label exist, as it does not reach children added later.
    toast.Untouchable();
    root.Add<ServiceMessage>()->message = text;
}

// Three arcs over a dot, struck through.
SpritePtr DrawNoInternet() {
    constexpr int kSize = 256;
    Bitmap picture({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Vec2 fromDot = Vec2(x, y) - Vec2(128, 50), fromMiddle = Vec2(x, y) - 128.f;
            // Compares the slant of the point with two lines at 45 degrees from the dot: negative
            // between them, on the side where y grows.
            const float radius = glm::length(fromDot),
                        outsideFan = (std::abs(fromDot.x) - fromDot.y) * 0.707f;
            float signal = radius - 20; // All these are distances in pixels, negative inside.
            // The larger of two distances is where the shapes overlap, the smaller is both
            // together. At (128, 112), 62 from the dot, the first arc gives max(0 - 12, -43.8) =
            // -12, which is inside. At (190, 50), as far to the side, the fan gives 43.8 and cuts
            // the arc off.
            for (const float arc : {62.f, 108.f, 154.f})
                signal = std::min(signal, std::max(std::abs(radius - arc) - 12, outsideFan));
            // The distance to a line from (36, 220) to (220, 36), less half the stroke's width.
            // Clamp holds the nearest point between the ends, which rounds them.
            const float stroke =
                glm::distance(fromMiddle, Vec2(1, -1) * Clamp((fromMiddle.x - fromMiddle.y) / 2, -92, 92)) -
                10;
            // An alpha of 0.5 minus the distance softens the edge over one pixel: -0.5 gives 1,
            // and 0.5 gives 0. The term 9 - stroke cuts the white back around the red, which
            // leaves a clear gap: at a stroke of 6 both colours are below 0. ToPixel is given
            // alphas far outside 0 to 1 here.
            picture.At(x, y) = ToPixel(stroke < 4 ? Palette::kDangerRed.WithAlpha(0.5f - stroke)
                                                  : kWhite.WithAlpha(0.5f - std::max(signal, 9 - stroke)));
        }
    }
    return std::make_shared<Sprite>(std::make_shared<Texture>(std::move(picture)));
}

} // namespace

void RegisterServiceScreens() {
    Template::Register(std::string(ServiceFade::kTemplate), BuildFadeScreen);
    Template::Register(std::string(WarningPanel::prefab_path), BuildWarningPanel);
    Template::Register(std::string(ServiceMessage::prefab_path), BuildServiceMessage);
    // The function itself is registered, so nothing is drawn yet.
    Resources<const Sprite>::Register("Nointernet", DrawNoInternet);
}
