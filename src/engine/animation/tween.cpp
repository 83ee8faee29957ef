/*
 * Runs timelines and hands out handles to them. The system's list owns the timelines; its frame
 * step advances the live ones, then sweeps out the ended ones. A sequence is a timeline that takes
 * others out of that list and seeks them to their place in its own time. Killing a timeline only
 * untracks it, which turns its handles false; the memory stays until the sweep, so a callback may
 * kill the tween that is running it.
 */
#include "engine/animation/tween.h"

#include <algorithm>

#include "engine/scene/frame_loop.h"

// The state behind a Tween: a change of its own, or the parts of a sequence.
class Timeline final : public Tracked {
public:
    struct Part {
        float start;
        std::unique_ptr<Timeline> timeline;
    };

    Timeline(Ref<Tracked> of, float seconds, std::function<void(float)> change)
        : target(of), length(std::max(seconds, 0.f)), apply_(std::move(change)) {}

    bool Alive() const { return GetHandle().Target() && target; }
    void Kill() { Untrack(); }
    // The delay counts once, not per run: delay 0.5, length 1 and 3 loops make 3.5. An endless
    // timeline counts as one run, which is the room it gets in a sequence.
    float FullLength() const { return delay + length * static_cast<float>(std::max(loops, 1)); }

    void Advance(float delta) {
        elapsed += delta;
        if (!Seek(elapsed)) return;
        // Killed first, so that completion handlers find the handle already false.
        Kill();
        completed();
    }

    void Rewind() {
        elapsed = 0;
        for (Part& part : parts) part.timeline->Rewind();
        done_ = false;
    }

    Ref<Tracked> target;
    float length;
    float delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaled = false, paused = false;
    Event<> completed;
    std::vector<Part> parts;

private:
    // Whether it is over.
    bool Seek(float time) {
        // Added-up floats can fall a hair short of an end; without the slack that would cost one
        // more frame.
        constexpr float kSlack = 1e-5f;
        const float into = time - delay + kSlack;
        // Nothing is applied during the delay, so a starting value is not read before it is over.
        if (into < 0) return false;
        const bool over = loops >= 0 && time + kSlack >= FullLength();
        // Once over, it is pinned to the end of the last run. Before that, length 2 and into 5
        // give run 2 and share 0.5. A length of 0 goes straight to share 1, without dividing.
        const int run = over ? std::max(loops, 1) - 1 : length > 0 ? static_cast<int>(into / length) : 0;
        const float share = over || length == 0 ? 1 : into / length - static_cast<float>(run);
        // A new run first takes the parts to their end, so that those a long frame jumped over
        // still complete. Then it rewinds them, since finished parts are skipped.
        if (std::exchange(run_, run) != run && loopKind == LoopKind::Restart && !parts.empty()) {
            Show(1);
            for (Part& part : parts) part.timeline->Rewind();
        }
        // Odd runs go backwards: share 0.25 shows 0.75, and two loops end where they began.
        Show(loopKind == LoopKind::Yoyo && run % 2 == 1 ? 1 - share : share);
        return over;
    }

    // Parts follow the plain share; the ease bends only what apply_ gets.
    void Show(float share) {
        if (apply_) apply_(Eased(ease, share));
        for (std::size_t i = 0; i < parts.size() && Alive(); ++i) {
            Timeline& part = *parts[i].timeline;
            const float time = share * length - parts[i].start;
            // A finished part is left alone until time falls before its end again, as on a yoyo's
            // way back.
            if (!part.Alive() || (part.done_ && time + 1e-5f >= part.FullLength())) continue;
            part.done_ = part.Seek(time);
            if (part.done_) part.completed();
        }
    }

    std::function<void(float)> apply_;
    int run_ = 0;
    bool done_ = false; // as a part of a sequence
};

namespace {

struct TweenSystem {
    TweenSystem() { Global<FrameLoop>().At(Phase::Tweens) += {this, &TweenSystem::Step}; }

    void Step() {
        // The count is taken beforehand, so tweens that a callback starts wait for the next frame.
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            Timeline* timeline = timelines[i].get();
            if (!timeline || !timeline->Alive() || timeline->paused) continue;
            const float delta = timeline->unscaled ? Time::UnscaledDelta() : Time::Delta();
            if (delta > 0 && !Guarded("a tween", [&] { timeline->Advance(delta); })) timeline->Kill();
        }
        std::erase_if(timelines, [](const auto& timeline) { return !timeline || !timeline->Alive(); });
    }

    std::unique_ptr<Timeline> Release(Ref<Timeline> timeline) {
        const auto held = std::ranges::find(timelines, timeline.Get(), &std::unique_ptr<Timeline>::get);
        // Leaves an empty slot instead of erasing, since Step may be walking the list. A tween
        // that a sequence already took is not found and gives null.
        return held == timelines.end() ? nullptr : std::move(*held);
    }

    std::vector<std::unique_ptr<Timeline>> timelines;
};

void AddPart(Timeline& sequence, float start, std::unique_ptr<Timeline> part) {
    if (!part) return;
    // The part's full length is read here, so its delay and loops must be set before it is added.
    sequence.length = std::max(sequence.length, start + part->FullLength());
    sequence.parts.push_back({start, std::move(part)});
}

template <class T>
Tween OfTransform(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    return Tweens::Value<T>(
        object, [=] { return ((*object).*get)(); }, [=](T value) { ((*object).*set)(value); }, to, seconds);
}

} // namespace

Tween Tween::Eased(Ease ease) const {
    if (timeline_) timeline_->ease = ease;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    if (timeline_) timeline_->delay = seconds;
    return *this;
}

Tween Tween::Looped(int count, LoopKind kind) const {
    if (timeline_) std::tie(timeline_->loops, timeline_->loopKind) = std::pair(count, kind);
    return *this;
}

Tween Tween::Unscaled() const {
    if (timeline_) timeline_->unscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (timeline_) timeline_->completed += std::move(action);
    return *this;
}

bool Tween::Paused() const { return timeline_ && timeline_->paused; }

void Tween::Pause() const {
    if (timeline_) timeline_->paused = true;
}

void Tween::Play() const {
    if (timeline_) timeline_->paused = false;
}

void Tween::Restart() const {
    if (timeline_) timeline_->Rewind();
    Play();
}

void Tween::Kill() const {
    if (timeline_) timeline_->Kill();
}

// The length is 0 until parts are added, so a sequence still empty at its first step is over at
// once.
TweenSequence::TweenSequence(Ref<Tracked> target) : Tween(Tweens::Custom(target, 0, nullptr)) {}

const TweenSequence& TweenSequence::Then(const Tween& tween) const {
    // Starts after the longest part so far: with 1 s and 2 s side by side from 0, the next starts
    // at 2.
    AddPart(*timeline_, timeline_->length, Global<TweenSystem>().Release(tween.timeline_));
    return *this;
}

const TweenSequence& TweenSequence::With(const Tween& tween) const {
    AddPart(*timeline_, timeline_->parts.empty() ? 0 : timeline_->parts.back().start,
            Global<TweenSystem>().Release(tween.timeline_));
    return *this;
}

const TweenSequence& TweenSequence::Pause(float seconds) const {
    return Then(Tweens::Custom(timeline_->target, seconds, nullptr));
}

const TweenSequence& TweenSequence::Call(Action action) const {
    // With no length and nothing to apply, it completes as soon as the sequence reaches it.
    return Then(Tweens::Custom(timeline_->target, 0, nullptr).OnComplete(std::move(action)));
}

Tween Tweens::Custom(Ref<Tracked> target, float seconds, std::function<void(float)> apply) {
    return Tween(*Global<TweenSystem>().timelines.emplace_back(
        std::make_unique<Timeline>(target, seconds, std::move(apply))));
}

Tween Tweens::Move(Ref<Object> object, Vec3 to, float seconds) {
    return OfTransform(object, &Object::Position, &Object::SetPosition, to, seconds);
}
Tween Tweens::MoveLocal(Ref<Object> object, Vec3 to, float seconds) {
    return OfTransform(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}
Tween Tweens::Rotate(Ref<Object> object, Quat to, float seconds) {
    return OfTransform(object, &Object::Rotation, &Object::SetRotation, to, seconds);
}
Tween Tweens::RotateLocal(Ref<Object> object, Quat to, float seconds) {
    return OfTransform(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}
Tween Tweens::Scale(Ref<Object> object, Vec3 to, float seconds) {
    return OfTransform(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Tweens::PunchScale(Ref<Object> object, Vec3 strength, float seconds, int swings) {
    // The rest scale is read now, not after the delay. Without swings this is one half wave,
    // reaching rest + strength at t = 0.5; with swings, further half waves fade by 1 - t.
    const auto swing = [=, rest = object->LocalScale()](float t) {
        const float fading = swings > 0 ? 1 - t : 1;
        object->SetLocalScale(
            t == 1 ? rest : rest + strength * (std::sin(t * kPi * static_cast<float>(swings + 1)) * fading));
    };
    return Custom(object, seconds, swing);
}

std::vector<Tween> Tweens::All() {
    std::vector<Tween> all;
    for (const auto& timeline : Global<TweenSystem>().timelines) {
        if (timeline && timeline->Alive()) all.emplace_back(*timeline);
    }
    return all;
}

void Tweens::KillAll(Ref<Tracked> target) {
    for (const auto& timeline : Global<TweenSystem>().timelines) {
        // Parts are not in this list: a sequence is judged by its own target, and its parts end
        // with it.
        if (timeline && timeline->target == target) timeline->Kill();
    }
}

std::size_t Tweens::Count() { return All().size(); }
