#pragma once

#include "engine/audio/audio_source.h"
#include "kits/vehicle/vehicle.h"
#include "kits/vehicle/vehicle_damage.h"

// A vehicle's engine note, which follows the revs, its squealing tyres and its crashes.
class VehicleSound final : public Component {
public:
    struct EngineLoop {
        AudioClipPtr clip;
        float revs; // at its own pitch
    };

    struct Clips {
        std::vector<EngineLoop> engine; // by rising revs; each fades into the next
        AudioClipPtr start, squeal;
        std::vector<AudioClipPtr> bumps, crashes;
    };

    VehicleSound(Ref<Vehicle> vehicle, Clips clips) : vehicle_(vehicle), clips_(std::move(clips)) {}

private:
    void OnInit() override;
    void OnFrame() override;
    Ref<AudioSource> AddSource(AudioClipPtr loop);
    float ShareOf(std::size_t loop, float revs) const;
    void PlayImpact(const VehicleDamage::Impact& impact);

    Ref<Vehicle> vehicle_;
    Clips clips_;
    std::vector<Ref<AudioSource>> engine_;
    Ref<AudioSource> squeal_, knocks_;
    bool wasRunning_ = false;
    float loudness_ = 0, skid_ = 0;
    float quietUntil_ = 0;
    std::size_t impacts_ = 0;
};
