#pragma once

#include <map>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "outside/billboards/billboard_service.h"

// Puts house ads on the billboards and changes them from time to time. An ad counts once, when it has been on
// the screen for long enough: large enough, from the front, and with nothing in the way.
class LocalBillboards final : public BillboardService, public Tracked {
public:
    void SetConsent(bool) override {} // House ads know nothing of the player.
    void SetCamera(Ref<Camera> camera) override { camera_ = camera; }
    void Initialise() override;
    void Terminate() override { watch_.Stop(); }

private:
    struct Settings {
        Vec2 revenue;
        float secondsInView = 1;
        float minimumScreenShare = 0;
        float rotateAfter = 60; // seconds
    };
    friend void FromJson(const Json& json, Settings& settings);

    struct Showing {
        float age = std::numeric_limits<float>::infinity(), inView = 0;
        bool counted = false;
    };

    Routine Watch(Settings settings);
    bool InView(const Billboard& billboard, const Settings& settings) const;

    Ref<Camera> camera_;
    RoutineHandle watch_;
    std::map<Handle, Showing> showings_;
    RandomGenerator chance_{Random().Bits()};
};
