#pragma once

#include "engine/scene/object.h"
#include "game/core/remote/remote_item.h"

// Keeps the game's remote records as new as can be had: the defaults at once, then what an earlier run
// fetched, then what this one does. Each pass makes new records, so read them through Instance() every time.
class RemoteConfigScript final : public Component {
public:
    static Ref<RemoteConfigScript> Instance();
    // After the fetch, with whether it worked.
    static Event<bool>& OnComplete() { return Global<Completed>(); }

    RemoteConfigData ConfigData;
    std::shared_ptr<const CoffeBreakStructure> CoffeBreak;

private:
    struct Completed : Event<bool> {};

    void OnInit() override;
    void OnStart() override { StartRoutine(CheckRemoteConfigValues()); }
    Routine CheckRemoteConfigValues();
    Routine ActivateEarlierValues();
    Routine ActivateFetchedValues();
    void UseDefaultConfigs();
    // Remote texts where they are not empty, the defaults elsewhere.
    void ApplyConfigFromFirebaseOrDefault(std::string_view context);
    // Remote texts as they are: after a fresh fetch, where an empty one still parses as the default.
    void ApplyConfigFromFirebase(std::string_view context);
    void CheckParams();
};
