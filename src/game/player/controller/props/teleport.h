#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/physics/collider.h"

namespace Trekline::Extras {

// A trigger that sends what enters it to `target`, which may be another teleport.
class Teleport final : public Component, public TriggerListener {
public:
    bool playerOnly = true;
    Ref<Object> target;
    bool rotateToTargetDir = true;
    AudioClipPtr outClip, inClip;
    // Where those who are sent here come out; without one, at this object. It must put them within the
    // trigger, because an arrival is not sent back before it has left that.
    Ref<Object> exit;

    void OnInit() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Accepts(const Collider& other) const;
    void Move(Object& traveller, const Object& destination) const;

    Ref<Collider> waitForColliderExit_;
};

} // namespace Trekline::Extras
