/*
 * Times single frames of the engine under four kinds of load: stepping objects, physics, drawing
 * and paint. A benchmark hands `Measure` a function that builds its scene and one that runs a
 * frame, and `Measure` launches an application around them and reports the time and, where they
 * are counted, the allocations. Benchmarks that draw go through `MeasureDrawn`, which puts a
 * headless context and a renderer around the same path. Scenes are built once, outside the timed
 * loop.
 */
#include <benchmark/benchmark.h>

#include "content/models/cars/car_model.h"
#include "content/screens/pane.h"
#include "content/screens/theme_sampler.h"
#include "engine/core/temp_dir.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/daylight.h"
#include "engine/render/headless_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
#include "kits/paint/paintable_model.h"
#include "playtest/allocations.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Sets the rotation from the clock instead of adding to it, so each frame changes the transform of
// the object and of its children, whatever the frame length.
struct Spinner : Component {
    void OnFrame() override { object->SetLocalRotation(AngleAxis(Time::Now() * 90, kUp)); }
};

// Times `frame` in a scene, after one run of it that does not count.
void Measure(benchmark::State& state, std::function<void()> build,
             const std::function<void(Application&)>& frame) {
    // Declared before the application so that it is destroyed after it, and the directory outlasts
    // whatever the shutdown still writes.
    const TempDir data;
    Application app({data.Path()});
    app.Launch({.scenes = {{"Benchmark", std::move(build)}}});
    frame(app);
    // When allocations are not counted, `after` is empty too, and the counter is left out of the
    // report instead of reading zero.
    const std::uint64_t before = AllocationCount().value_or(0);
    for ([[maybe_unused]] auto iteration : state) frame(app);
    const std::optional<std::uint64_t> after = AllocationCount();
    // The total is divided by the number of iterations: 600 allocations over 300 frames are
    // reported as 2.
    if (after)
        state.counters["allocations"] = {static_cast<double>(*after - before),
                                         benchmark::Counter::kAvgIterations};
}

// Budget: 0.3 ms, and no allocation.
void FiveThousandObjectsOfWhichAThousandStep(benchmark::State& state) {
    // A thousand roots with four children each make the 5,000 objects. Only the roots have a
    // component, so a thousand of them step.
    const auto build = [] {
        for (int i = 0; i < 1000; ++i) {
            const Ref<Object> root = Object::Create("Spinner");
            root->Add<Spinner>();
            for (int child = 0; child < 4; ++child) root->AddChild("Blade");
        }
    };
    Measure(state, build, [](Application& app) { app.RunFrame(kFrame); });
}

// Drives in a circle on four springs, with a trigger around it.
struct Rover : Component {
    // Each corner is pushed up by 8 for each metre that the ground is nearer than 1 m, less the
    // corner's own upward speed, which damps the spring. At rest with the ground 0.5 m below, a
    // corner gives 4 and the four together 16. Ground beyond 1 m gives no push.
    void OnPhysicsStep() override {
        const Ref<RigidBody> body = object->Get<RigidBody>();
        for (const Vec3 corner : {Vec3(-1, 0, -2), Vec3(1, 0, -2), Vec3(-1, 0, 2), Vec3(1, 0, 2)}) {
            const Vec3 hub = object->PointToWorld(corner);
            // The ray starts inside the car's own box, so the car itself has to be left out of the
            // search.
            if (const auto hit = Physics::Raycast({hub, -kUp}, 1, {.except = body}))
                body->AddForceAt(kUp * (8 * (1 - hit->distance) - body->VelocityAt(hub).y), hub,
                                 ForceMode::Acceleration);
        }
        // Both this and the turn below push by the difference from a target, so neither speed
        // grows without bound: at 5 forward the push is 3, at 8 it is none.
        body->AddForce(object->Forward() * 8.f - Flat(body->Velocity()), ForceMode::Acceleration);
        body->AddTorque(kUp * (1 - body->AngularVelocity().y), ForceMode::Acceleration);
    }
};

// Wakes the body at each step, since a crate at rest would otherwise fall asleep and drop out of
// the cost being measured.
struct Insomniac : Component {
    void OnPhysicsStep() override { object->Get<RigidBody>()->Wake(); }
};

// The ground's top lies at y = 0. The 2,000 fixed boxes fill 40 rows from z = 30 to 186, away from
// the moving bodies. The 150 triggers stand in five rows from z = 0 to -40, so the crates at z = 0
// and the cars at z = -30 start among them.
void BuildPhysicalTown() {
    const auto box = [](Vec3 center, Vec3 size) {
        const Ref<Object> object = Object::Create("Box");
        object->SetPosition(center);
        return object->Add<BoxCollider>(size);
    };
    box({0, -1, 0}, {400, 2, 400});
    for (int i = 0; i < 2000; ++i) box({i % 50 * 7 - 175, 2, i / 50 * 4 + 30}, {3, 4, 2});
    for (int i = 0; i < 150; ++i) box({i % 30 * 10 - 150, 1, i / 30 * -10}, Vec3(4))->SetTrigger(true);
    for (int i = 0; i < 60; ++i) {
        const Ref<Object> crate = box({i * 5 - 150, 0.5f, 0}, Vec3(1))->object;
        crate->Add<RigidBody>();
        crate->Add<Insomniac>();
    }
    for (int i = 0; i < 4; ++i) {
        const Ref<Object> car = box({i * 40, 0.7f, -30}, {2, 0.6f, 4.2f})->object;
        car->Add<RigidBody>(1200.f)->continuous = true;
        car->Add<Rover>();
        car->Add<SphereCollider>(3.f)->SetTrigger(true);
        // Gives the car fourteen more colliders along its length, from z = -2.1 to 1.8, that move
        // with its one body.
        for (int part = 0; part < 14; ++part)
            car->AddChild("Part", {0, 0.5f, 0.3f * float(part - 7)})->Add<BoxCollider>(Vec3(0.5f));
    }
}

// Budget: far below 1 ms, and no allocation.
void PhysicsStepInATownWithEveryBodyAwake(benchmark::State& state) {
    // The frame is as long as one physics step, so an iteration stands for one step.
    Measure(state, &BuildPhysicalTown, [](Application& app) { app.RunFrame(Time::kPhysicsStep); });
}

// Of 12 triangles.
Model Block() {
    Geometry block;
    for (const Vec3 normal : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
        // Local forward is turned to face inwards, so a depth of -0.5 puts the corner half a unit
        // out along the normal. The corners of a face carry that face's normal, which keeps the
        // edges hard.
        const auto corner = [&](float x, float y) {
            return Vertex{LookRotation(-normal) * Vec3(x, y, -0.5f), normal};
        };
        block.AddQuad(0, corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f));
    }
    return {std::make_shared<Mesh>(std::move(block)), {MakeMaterial({})}};
}

// A field of 5,000 blocks that is all in view, under a sun and a HUD.
void BuildBlocks() {
    Object::Create("Camera")->Add<Camera>()->object->SetPose({{0, 14, -30}, Euler(22, 0, 0)});
    Object::Create("Sun")->Add<Sun>()->object->LookAt({1, -2, 1});
    Object::Create("Sky")->Add<Sky>();

    const Ref<Object> field = Object::Create("Field");
    const Model block = Block();
    const auto place = [&](Vec3 position, Vec3 size) {
        const Ref<Object> object = field->AddChild("Block", position);
        object->SetLocalScale(size);
        object->Add<MeshRenderer>(block)->isStatic = true;
    };
    place({0, -0.5f, 0}, {200, 1, 200});
    // Blocks of 0.5 stand 0.8 apart in 100 rows of 50. With the ground they are 5,001 blocks of 12
    // triangles, 60,012 before shadows and interface.
    for (int i = 0; i < 5000; ++i) place(Vec3(i % 50 - 25, 0.3f, i / 50 - 5) * 0.8f, Vec3(0.5f));
    // Has to come after the last block is placed and marked static.
    MergeStatic(*field);

    const Pane hud = ScreenCanvas("Hud");
    hud.PriceTag("Balance").Text("12,500 $").Pin(At::kTopLeft);
    const Pane buttons = hud.Group("Buttons").Pin(At::kBottomRight).Row();
    for (const char* icon : {"wrench", "car", "settings", "run"}) buttons.RoundButton(icon, icon);
    hud.Button("Taxi", "TaxiStart", Style::Primary).Pin(At::kTopRight);
}

// The application lives inside `Measure`, so it is gone before the renderer, and the renderer
// before its context.
void MeasureDrawn(benchmark::State& state, void (*build)()) {
    Renderer::TuneAllocator();
    const HeadlessContext context;
    Renderer renderer(Renderer::Output::Memory);
    Measure(state, build, [&](Application& app) {
        app.RunFrame(kFrame);
        renderer.DrawFrame();
        // Part of the timed frame, so drawing that is still pending is charged to the frame that
        // asked for it.
        renderer.Finish();
    });
    // These two describe the last frame drawn, not an average.
    state.counters["triangles"] = renderer.LastFrame().triangles;
    state.counters["draw_calls"] = renderer.LastFrame().drawCalls;
}

// Budget: 10 ms in software rendering.
void SixtyThousandTrianglesWithShadowsAndInterface(benchmark::State& state) {
    MeasureDrawn(state, &BuildBlocks);
}
void ScreenFullOfWidgets(benchmark::State& state) { MeasureDrawn(state, &BuildThemeSampler); }

// Thirty painted car shells, of which `state.range(0)` is sprayed each frame where a can would reach it.
// Budget: 0.5 ms for a frame of spraying, and a quiet frame with no allocation.
void ThirtyPaintedShells(benchmark::State& state) {
    const bool spraying = state.range(0) > 0;
    const auto build = [] {
        const CarLook look = CarLook::Of(kWhite);
        for (int i = 0; i < 30; ++i) {
            const Ref<Object> car = Object::Create("Shell");
            car->SetPosition({float(i) * 3, 0, 0});
            const Ref<PaintableModel> paint = car->Add<PaintableModel>();
            paint->renderer = car->Add<MeshRenderer>(look.Dress(CarModel::Of(CarStyle::Sedan).Shell()));
            paint->paint = look.paint;
            paint->saveName = "PaintShell";
            // The thirty shells share one save name, so none of them is to save by itself.
            paint->autoSave = false;
        }
    };
    Measure(state, build, [spraying](Application& app) {
        if (spraying) {
            const Ref<PaintableModel> shell = World::Find<PaintableModel>();
            const Bounds box = shell->WorldBounds();
            // The fraction of the current second moves the spray along the roof once a second: at
            // 2.25 s it is a quarter of the way from the low end of z.
            const float along = std::fmod(Time::Now(), 1.f);
            shell->PaintSphere({box.Center().x, box.max.y, Lerp(box.min.z, box.max.z, along)}, 0.3f, kBlack,
                               0.1f);
        }
        app.RunFrame(kFrame);
    });
}

BENCHMARK(FiveThousandObjectsOfWhichAThousandStep)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicsStepInATownWithEveryBodyAwake)->Unit(benchmark::kMillisecond);
// Measured by the wall clock, as CPU time covers only the main thread and would miss drawing done
// on others.
BENCHMARK(SixtyThousandTrianglesWithShadowsAndInterface)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ScreenFullOfWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();
// 0 is the quiet run and 1 the spraying one.
BENCHMARK(ThirtyPaintedShells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
