/*
 * Turns the vehicle's state into sound. Each frame eases engine loudness and tyre skid towards
 * their present values, then sets the volume and pitch of looping sources made at the start.
 * Impacts arrive through the damage event instead and share one non-looping source with the
 * engine's start clip.
 */
#include "kits/vehicle/vehicle_sound.h"

namespace {

constexpr float kCoastingVolume = 0.6f;
constexpr float kCrashFrom = 5; // m/s
constexpr float kBetweenImpacts = 0.2f;

// A loop that cannot be heard gives its voice back.
void Sustain(AudioSource& source, float volume, float pitch) {
    const bool audible = volume > 0.01f;
    source.volume = volume;
    source.pitch = pitch;
    // Acts only on a change, so a loop that is already playing is not started afresh each frame.
    if (audible != source.Playing()) audible ? source.Play() : source.Stop();
}

} // namespace

void VehicleSound::OnInit() {
    for (const EngineLoop& loop : clips_.engine) engine_.push_back(AddSource(loop.clip));
    squeal_ = AddSource(clips_.squeal);
    knocks_ = AddSource(nullptr);
    if (vehicle_->damage) vehicle_->damage->struck += {this, &VehicleSound::PlayImpact};
}

Ref<AudioSource> VehicleSound::AddSource(AudioClipPtr loop) {
    const auto source = object->Add<AudioSource>();
    source->loop = loop != nullptr;
    source->clip = std::move(loop);
    source->positional = true;
    source->nearDistance = 8;
    source->farDistance = 50;
    return source;
}

float VehicleSound::ShareOf(std::size_t loop, float revs) const {
    const std::vector<EngineLoop>& loops = clips_.engine;
    // For the first loop, loop - 1 wraps to a huge index, fails the size check and gives a full
    // share, as does running past the last loop. Between loops at 1000 and 3000, revs of 2000 give
    // each sqrt(0.5), about 0.71, so their squares still add up to 1.
    const std::size_t neighbour = revs < loops[loop].revs ? loop - 1 : loop + 1;
    return neighbour < loops.size() ? std::sqrt(InverseLerp(loops[neighbour].revs, loops[loop].revs, revs))
                                    : 1;
}

void VehicleSound::OnFrame() {
    const bool running = vehicle_->engineRunning;
    // Loudness and skid must have faded to zero first, or a loop would hang at its last volume.
    if (!running && !wasRunning_ && loudness_ == 0 && skid_ == 0 && vehicle_->body->Sleeping()) return;
    if (!std::exchange(wasRunning_, running) && running) knocks_->PlayOnce(clips_.start);

    loudness_ = MoveTowards(loudness_, running ? Lerp(kCoastingVolume, 1, vehicle_->ThrottleInput()) : 0,
                            2 * Time::Delta());
    const float revs = std::max(vehicle_->Revs(), Gearbox::kIdleRevs);
    for (std::size_t i = 0; i < engine_.size(); ++i)
        Sustain(*engine_[i], loudness_ * ShareOf(i, revs), revs / clips_.engine[i].revs);

    float hardest = 0;
    for (const Ref<VehicleWheel>& wheel : vehicle_->wheels) hardest = std::max(hardest, wheel->Skid());
    skid_ = MoveTowards(skid_, hardest, 6 * Time::Delta());
    Sustain(*squeal_, skid_, Lerp(0.9f, 1.1f, skid_));
}

void VehicleSound::PlayImpact(const VehicleDamage::Impact& impact) {
    const std::vector<AudioClipPtr>& takes = impact.jolt < kCrashFrom ? clips_.bumps : clips_.crashes;
    if (takes.empty() || Time::Now() < quietUntil_) return;
    quietUntil_ = Time::Now() + kBetweenImpacts;
    // A jolt of 5 gives 5 / 10 = 0.5 and so a volume of 0.7.
    knocks_->PlayOnce(takes[impacts_++ % takes.size()], Lerp(0.4f, 1, impact.jolt / (2 * kCrashFrom)));
}
