/*
 * Implements the spray can and the wrench that the player carries. Both are lifted and thrown
 * through HandTool, which turns their physics off and on. The can paints on each frame while its
 * particles are emitting, whereas the wrench works in swings: ActivateWrench stores the targets
 * and starts the animation, whose cues then repair and finish.
 */
#include "game/player/hand_tools.h"

#include "engine/animation/animator.h"
#include "engine/device/display.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "game/core/hud/ui_manager.h"
#include "game/core/linker.h"
#include "game/core/scene_names.h"
#include "game/player/loose_item.h"
#include "game/player/player_detail.h"
#include "game/player/player_root.h"
#include "game/workshop/cars/car_constructor.h"
#include "game/workshop/cars/car_element.h"
#include "game/workshop/cars/root_car.h"
#include "kits/paint/paintable_model.h"

// As a kinematic trigger the tool neither falls nor pushes things while it is in hand.
void HandTool::Lift() {
    object->SetLayer(GameLayer::kCarried);
    object->Get<Collider>()->SetTrigger(true);
    object->Get<RigidBody>()->SetKinematic(true);
}

// Undoes Lift: the collider turns solid here, while ThrowItem resets the layer and the kinematic
// state.
void HandTool::Throw(Vec3 force, Vec3 from) {
    object->Get<Collider>()->SetTrigger(false);
    ThrowItem(*object, from, 0, force);
}

void SprayCan::TakeSpray() {
    Lift();
    Linker::instance()->playerRoot->playerDetail->TakeSpray(this);
}

void SprayCan::DropSpray(Vec3 force, Vec3 from) {
    // The emitter is the only record of spraying, so a can thrown with it on would go on painting
    // at the crosshair.
    StopSpray();
    Throw(force, from);
}

namespace {

constexpr float kCoverRate = 5; // how fast the paint covers what is under it, per second

} // namespace

bool SprayCan::IsSpraying() const { return sprayParticle->emitting; }

void SprayCan::OnFrame() {
    const Ref<Camera> eyes = Camera::Main();
    if (!IsSpraying() || !eyes) return;
    const std::optional<RayHit> hit = Physics::Raycast(eyes->ScreenRay(Display::Get().Area().Center()), reach,
                                                       {.except = Linker::instance()->playerRoot->rb});
    if (!hit) return;
    // Starts from the body's object if there is one, so that a puff near the edge of one part also
    // reaches paintable neighbours on the same body.
    Object& target = hit->body ? *hit->body->object : *hit->collider->object;
    // Makes the cover independent of the frame rate: one frame at 30 fps gives about 0.154, the
    // same as two at 60 fps with 0.08 each, the second acting on what the first left uncovered.
    const float strength = 1 - std::exp(-kCoverRate * Time::Delta());
    target.VisitTree(
        [&](Object& each) {
            each.ForEach<PaintableModel>([&](PaintableModel& model) {
                model.PaintSphere(hit->point, paintSphere.radius, paintSphere.color, strength);
            });
        },
        Search::ActiveOnly);
}

void SprayCan::Spraying() { sprayParticle->emitting = true; }
void SprayCan::StopSpray() { sprayParticle->emitting = false; }
void SprayCan::ChangeSize(const Slider& slider) { paintSphere.radius = slider.Value(); }

void SprayCan::ChangeColor(Color color) {
    paintSphere.color = sprayParticle->startColor = color;
    // Particles fade out in their own colour.
    sprayParticle->endColor = color.WithAlpha(0);
}

void Wrench::OnInit() { animator->cueReached += {this, &Wrench::OnCue}; }

void Wrench::OnCue(const std::string& cue) {
    if (cue == "Repair") Repair();
    if (cue == "StopRepairing") StopRepairing();
}

void Wrench::TakeWrench() {
    Lift();
    Linker::instance()->playerRoot->playerDetail->TakeWrench(this);
}

// A swing that is cut short never reaches its last cue.
void Wrench::DropWrench(Vec3 force, Vec3 from) {
    animator->SetEnabled(false);
    // Clears `work` by hand. If it stayed true, ActivateWrench would refuse every swing after the
    // wrench is picked up again.
    StopRepairing();
    Throw(force, from);
    Linker::instance()->uiManager->wrenchBtn->object->SetActive(false);
}

void Wrench::ActivateWrench(Ref<MeshRenderer> mesh, Ref<CarElement> part, Ref<RootCar> car) {
    // A call during a swing is ignored, so the targets cannot change before the repair cue.
    if (std::exchange(work, true)) return;
    currentMesh_ = mesh;
    currentCarElement_ = part;
    currentCarRoot_ = car;
    // Needed after a drop, which leaves the animator disabled.
    animator->SetEnabled(true);
    animator->SetTrigger("Work");
}

void Wrench::Repair() {
    // The car and the part are handled apart, so either may be null. A mesh is repaired only
    // together with its part, through which the constructor is reached.
    if (currentCarRoot_) currentCarRoot_->RepairBody();
    if (currentMesh_ && currentCarElement_) currentCarElement_->constructorCar->RepairDetail(*currentMesh_);
}

void Wrench::StopRepairing() {
    work = false;
    currentMesh_ = nullptr;
    currentCarElement_ = nullptr;
    currentCarRoot_ = nullptr;
}
