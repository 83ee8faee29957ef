#pragma once

#include "engine/scene/instance.h"
#include "engine/scene/object.h"
#include "framework/core/utility/enum_names.h"
#include "game/core/analytics/milestones.h"

// A counter of which there is one for the whole run. A later one removes its object and takes no part.
template <class T>
class LastingCounter : public Component {
public:
    static Ref<T>& Instance() { return InstanceOf<T>(); }
    // After the preferences have been cleared, or it would write its old values back.
    static void Reload() {
        if (LastingCounter* counter = Instance().Get()) counter->Load();
    }

protected:
    virtual void Load() {}
    virtual void Save() {}

private:
    void OnInit() override {
        if (Instance()) {
            SetEnabled(false);
            return object->Destroy();
        }
        Instance() = static_cast<T*>(this);
        object->KeepAcrossScenes();
        Load();
    }

    // A phone rarely lets an application quit in good order.
    void OnApplicationPause(bool paused) override {
        if (paused) OnDestroy();
    }

    void OnDestroy() override {
        if (Instance().Get() == this) Save();
    }
};

// The kinds of place and pastime whose time is measured. Preferences hold these numbers.
enum class InteresPointsEnum { Conveer, Garage, Driving, DetailsShop, DealerShip, Tuning, Home, Taxi };
std::span<const ZEB::Enumerator<InteresPointsEnum>> Enumerators(InteresPointsEnum);

// The time spent on one of them, over all launches.
struct Counter {
    InteresPointsEnum InteresPoint = InteresPointsEnum::Conveer;
    Milestones milestones;
    bool IsPaused = true;

    void Load();
    void Advance(float seconds);
    void Save() const;
};

class InterestPointCounter final : public LastingCounter<InterestPointCounter> {
public:
    std::vector<Counter> counters;

    // SetCounterPause on the instance, if there is one.
    static void Pause(InteresPointsEnum key, bool isPause);

    // Null for a kind that is not measured.
    Counter* GetCounter(InteresPointsEnum key);
    void SetCounterPause(InteresPointsEnum key, bool isPause);
    void StopAllCounters();

private:
    void Load() override;
    void Save() override;
    void OnStart() override;
    void OnFrame() override;
};

// The time played over all launches.
class PlayTimeCounter final : public LastingCounter<PlayTimeCounter> {
public:
    static constexpr const char* PARAM_NAME = "count"; // of the stretches past the last milestone
    Milestones milestones;

private:
    void Load() override;
    void Save() override;
    void OnFrame() override;
    void NotePlusTime() const;
};

// The time played in this launch, and which launch that is.
class SessionTimeCounter final : public LastingCounter<SessionTimeCounter> {
public:
    Milestones milestones;

private:
    void OnStart() override;
    void OnFrame() override;

    int sessionNumberIndex_ = 0;
};
