#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/device/device_profile.h"

namespace ZEB {

class WarningPanel;

// Waits for a network that downloads may use, and meanwhile tells the player why.
class WaitAllowInternet {
public:
    using Predicate = Callback<bool()>;

    // The first ends the wait by answering false, the second hides the dialog. Either may be left out.
    explicit WaitAllowInternet(Predicate IsStillWaitReachable = {}, Predicate isDisplayDialog = {})
        : IsStillWaitReachable_(std::move(IsStillWaitReachable)),
          isDisplayDialog_(std::move(isDisplayDialog)) {}

    bool dialogVisible = false;
    std::optional<Reachability> currentReachability;

    // The player's choice, until the application ends.
    static bool& isUseWiFiOnly();
    static void WarningMessageCancel() { isUseWiFiOnly() = false; }
    static std::string_view LangTextWaitNetworcConnection();

    // One frame's step: whether to go on waiting.
    bool KeepWaiting();
    void HideMessage();

private:
    void ShowWiFiDialog();

    Predicate IsStillWaitReachable_, isDisplayDialog_;
    Ref<WarningPanel> panel_;
};

class NetworkReachabilityHandler {
public:
    static bool& isUseWiFiOnly() { return WaitAllowInternet::isUseWiFiOnly(); }
    static std::string_view LangTextWaitNetworcConnection() {
        return WaitAllowInternet::LangTextWaitNetworcConnection();
    }
    static Routine WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable = {},
                                    WaitAllowInternet::Predicate isDisplayDialog = {});
};

} // namespace ZEB
