/*
 * Once per frame this picks the wanted camera, hands over to it if it is new, advances the blend
 * and writes the eased pose and field of view to its own object. With no camera wanted, it stays
 * with the last one.
 */
#include "kits/cameras/camera_brain.h"

namespace {

float Share(float progress) { return glm::smoothstep(0.f, 1.f, progress); }

} // namespace

Ref<VirtualCamera> CameraBrain::Wanted(int group) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* each : VirtualCamera::AllRunning()) {
        if (each->group != group) continue;
        // Pairs compare priority first and the live count only on a tie: priority 10 with count 7
        // beats 10 with count 3, but loses to 11 with count 1.
        if (!best ||
            std::pair(each->priority, each->LiveSince()) > std::pair(best->priority, best->LiveSince()))
            best = each;
    }
    return best;
}

void CameraBrain::OnEnable() {
    camera_ = object->Get<Camera>();
    live_ = previous_ = nullptr;
    progress_ = 1;
}

void CameraBrain::OnAfterFrame() {
    const Ref<VirtualCamera> wanted = Wanted(group);
    if (wanted && wanted != live_) Switch(wanted);
    if (!live_) return;
    // A previous camera that still runs is followed as it moves; once it stops, its last pose
    // stands.
    if (!frozen_ && previous_ && previous_->Running()) {
        from_ = previous_->object->WorldPose();
        if (previous_->fieldOfView > 0) fromView_ = previous_->fieldOfView;
    }
    progress_ = seconds_ > 0 ? Clamp01(progress_ + Time::Delta() / seconds_) : 1;
    object->SetPose(View());
    if (camera_ && FieldOfView() > 0) camera_->fieldOfView = FieldOfView();
}

void CameraBrain::Switch(Ref<VirtualCamera> next) {
    // The first view since waking is taken at once: there is nothing on screen to come from.
    const bool showing = bool(live_);
    // These lines read the old live_ and progress_, so they must run before either is replaced.
    // BlendTime in turn needs previous_ already updated.
    frozen_ = showing && Blending();
    from_ = showing ? View() : next->object->WorldPose();
    fromView_ = camera_ ? camera_->fieldOfView : 0;
    previous_ = std::exchange(live_, next);
    seconds_ = showing ? BlendTime(next) : 0;
    progress_ = seconds_ > 0 ? 0 : 1;
}

float CameraBrain::BlendTime(Ref<VirtualCamera> to) const {
    for (const Blend& rule : blends) {
        if ((!rule.from || rule.from == previous_) && (!rule.to || rule.to == to)) return rule.seconds;
    }
    return to->blendIn >= 0 ? to->blendIn : defaultBlend;
}

Pose CameraBrain::View() const {
    if (!live_) return object->WorldPose();
    const Pose to = live_->object->WorldPose();
    const float share = Share(progress_);
    return {Lerp(from_.position, to.position, share), Slerp(from_.rotation, to.rotation, share)};
}

float CameraBrain::FieldOfView() const {
    const float to = live_->fieldOfView > 0 ? live_->fieldOfView : fromView_;
    return fromView_ > 0 ? Lerp(fromView_, to, Share(progress_)) : to;
}
