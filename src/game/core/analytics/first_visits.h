#pragma once

#include "engine/physics/collider.h"
#include "framework/core/utility/enum_names.h"

// A trigger that reports the first time, since the game was installed, that the player or a car enters it.
class FirstVisit : public Component, public TriggerListener {
protected:
    virtual std::string PrefsKey() const = 0;
    virtual void Report() const = 0;
    // After the visit, and in every later start step.
    virtual void Retire();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool isInteractible_ = false;
};

class MoveGridCell final : public FirstVisit {
public:
    static constexpr std::string_view PREFS_INDEX = "MGC/";
    int cellIndex = 0;

private:
    std::string PrefsKey() const override { return fmt::format("{}{}", PREFS_INDEX, cellIndex); }
    void Report() const override;
};

enum class InterestPointsKeys { Angars, Garage, Tuning, DetailsShop, CarsDealership };
std::span<const ZEB::Enumerator<InterestPointsKeys>> Enumerators(InterestPointsKeys);

class InterestPoint final : public FirstVisit {
public:
    static constexpr std::string_view PREFS_INDEX = "IPK/";
    InterestPointsKeys interestPointKey = InterestPointsKeys::Angars;
    std::vector<Ref<MoveGridCell>> boundCells; // They retire with it.

private:
    std::string PrefsKey() const override {
        return fmt::format("{}{}", PREFS_INDEX, ZEB::NameOf(interestPointKey));
    }
    void Report() const override;
    void Retire() override;
};
