/*
 * Builds the menu's scene: a workshop yard modelled in code, a slowly turning deck with the show
 * car on it, a fixed camera and daylight. AddShowYard returns the deck so that the car can be made
 * its child and turn with it, and AddView returns the sun for the menu screen. The yard is one
 * static mesh, while the deck is a mesh of its own because it moves.
 */
#include "content/models/shaper.h"
#include "content/scenes/scenes.h"
#include "content/screens/main_menu_screen.h"
#include "content/workshop/gameplay.h"
#include "engine/audio/audio_listener.h"
#include "engine/render/camera.h"
#include "game/core/linker.h"
#include "game/core/menu/menu_widgets.h"

namespace {

constexpr float kDeckHeight = 0.16f;

// Each tyre is a closed profile of radius and height, 0.24 m tall, spun round the axis. The step
// between tyres is that same 0.24, so four make a stack of 0.96 m without gaps.
void AddTyreStack(const Shaper& at, int tyres) {
    for (int i = 0; i < tyres; ++i) {
        at.At({0, 0.24f * i, 0})
            .Lathe({{0.2f, 0},
                    {0.31f, 0},
                    {0.35f, 0.05f},
                    {0.35f, 0.19f},
                    {0.31f, 0.24f},
                    {0.2f, 0.24f},
                    {0.2f, 0}},
                   Palette::kRubber, 14);
    }
}

// The back wall of a workshop: piers, a shutter between windows, and what stands around in front.
void AddBackdrop(const Shaper& wall) {
    wall.Block({0, 0, 0.3f}, {46, 4.6f, 0.6f}, Palette::kCream);
    wall.Block({0, 0, 0.25f}, {46, 0.9f, 0.7f}, Palette::kBrick, 0.03f);
    wall.Box({0, 4.7f, 0.2f}, {46.4f, 0.3f, 1.1f}, Palette::kSlate, 0.05f);
    // Bays are 4.2 m apart, with a pier half a bay beyond each middle. From -5 to 4 this puts
    // piers at -18.9 to 18.9, evenly about the centre, and bay 0, behind the car, has the shutter.
    for (int bay = -5; bay <= 4; ++bay) {
        const Shaper here = wall.At({4.2f * bay, 0, 0});
        here.Block({2.1f, 0, 0}, {0.45f, 4.55f, 0.5f}, Palette::kBrick, 0.04f);
        if (bay == 0) {
            for (int slat = 0; slat < 11; ++slat)
                here.Box({0, 0.16f + 0.3f * slat, -0.1f}, {3.4f, 0.29f, 0.12f}, Palette::kTeal, 0.03f);
            // The top slat ends at 3.305 m and this box starts at 3.3, so it hides the shutter's
            // upper edge.
            here.Box({0, 3.5f, -0.12f}, {3.7f, 0.4f, 0.35f}, Palette::kSafetyYellow, 0.05f);
            continue;
        }
        here.Box({0, 2.6f, 0}, {2.9f, 1.9f, 0.12f}, Palette::kChalk, 0.03f);
        // The panes are 1 cm in front of the frame, whose face is at -0.06, so the two surfaces do
        // not flicker through each other.
        for (const float x : {-0.92f, 0.f, 0.92f})
            here.Panel({x, 2.6f, -0.07f}, {0.84f, 1.7f}, Palette::kPane, Palette::kPaneSheen);
    }
    AddTyreStack(wall.At({3, 0, -0.9f}), 4);
    AddTyreStack(wall.At({3.8f, 0, -1.1f}), 2);
    for (const auto& [x, color] : {std::pair(-2.8f, Palette::kRed), std::pair(-3.5f, Palette::kBlue)}) {
        wall.At({x, 0, -0.8f})
            .Lathe({{0.29f, 0},
                    {0.29f, 0.28f},
                    {0.31f, 0.3f},
                    {0.29f, 0.32f},
                    {0.29f, 0.58f},
                    {0.31f, 0.6f},
                    {0.29f, 0.62f},
                    {0.29f, 0.9f},
                    {0, 0.88f}},
                   color, 14);
    }
}

// Gives the deck, on which the show car stands.
Ref<Object> AddShowYard() {
    ModelDraft yard;
    const Shaper ground(yard);
    ground.Patch({}, {80, 80}, Palette::kPaving);
    ground.Lathe({{3.3f, 0}, {3.2f, 0.1f}, {0, 0.1f}}, Palette::kSafetyYellow, 48);
    AddBackdrop(ground.At({0, 0, 6.5f}));
    Object::Create("Yard")->Add<MeshRenderer>(yard.Finish())->isStatic = true;

    ModelDraft deck;
    // Lowered by its own height, so the model's origin is on its upper face and the car can stand
    // at zero. With the spindle at 0.16 m, the deck's lower rim is at 0.1 m, exactly on top of the
    // yellow step.
    Shaper(deck)
        .At({0, -kDeckHeight, 0})
        .Lathe({{3.05f, 0.1f}, {3, kDeckHeight}, {0, kDeckHeight}}, Palette::kSlate, 48);
    // JustRotate turns about its forward, so the spindle lies on its back and the deck is set upright again.
    const Ref<Object> spindle = Object::Create("Turntable");
    spindle->SetLocalPose({kUp * kDeckHeight, Euler(90, 0, 0)});
    spindle->Add<JustRotate>();
    // The -90 undoes the spindle's tilt, and the 200 then sets which way the car faces at the
    // start.
    const Ref<Object> top = spindle->AddChild("Deck", {}, Euler(-90, 0, 0) * Euler(0, 200, 0));
    top->Add<MeshRenderer>(deck.Finish());
    return top;
}

Ref<Sun> AddView() {
    const Ref<Object> eye = Object::Create("Camera");
    eye->tag = Camera::kMainTag;
    eye->SetPosition({1.2f, 2.2f, -8});
    // Aimed 1.7 m to one side of the turntable, so the car stands off centre in the picture.
    eye->LookAt({-1.7f, 0.9f, 0});
    eye->Add<Camera>()->fieldOfView = 40;
    eye->Add<AudioListener>();

    const Ref<Object> daylight = Object::Create("Daylight");
    daylight->SetRotation(Euler(48, 32, 0));
    daylight->Add<Sky>();
    return daylight->Add<Sun>();
}

} // namespace

void BuildMainMenuScene() {
    const Ref<Linker> linker = AddLinker();
    // Set before the car and the screen are built, as both are given this linker.
    linker->menu = true;
    AddGameController();
    AddShowCar(*linker, AddShowYard());
    BuildMainMenuScreen(AddView(), linker);
}
