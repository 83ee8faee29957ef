#include "framework/services/device/wait_allow_internet.h"

#include "engine/device/device.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/languages.h"

namespace ZEB {
namespace {

struct NetworkChoice {
    bool wiFiOnly = false;
};

// These carry their own texts, since the tables may be what is being waited for.
std::string_view InLanguage(std::string_view english, std::string_view russian) {
    return Languages::GetLanguage() == Language::Russian ? russian : english;
}

bool Holds(const WaitAllowInternet::Predicate& predicate) { return predicate.Empty() || predicate(); }

} // namespace

bool& WaitAllowInternet::isUseWiFiOnly() { return Global<NetworkChoice>().wiFiOnly; }

std::string_view WaitAllowInternet::LangTextWaitNetworcConnection() {
    return InLanguage("Waiting for network connection", "Ожидание сетевого подключения");
}

bool WaitAllowInternet::KeepWaiting() {
    const Reachability now = Device::Profile().reachability;
    const bool usable = now == Reachability::Wifi || (now == Reachability::Carrier && !isUseWiFiOnly());
    if (usable || !Holds(IsStillWaitReachable_)) {
        HideMessage();
        return false;
    }
    if (std::exchange(currentReachability, now) != now || !Holds(isDisplayDialog_)) {
        HideMessage();
    } else if (!std::exchange(dialogVisible, true)) {
        if (now == Reachability::Carrier) ShowWiFiDialog();
        else
            panel_ = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true).SetEndlessProgress(true);
    }
    return true;
}

void WaitAllowInternet::ShowWiFiDialog() {
    WarningPanel& dialog = WarningPanel::Show(
        InLanguage("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true,
        true);
    panel_ = dialog.SetToggle(InLanguage("Using WiFi only", "Использовать WiFi сеть"), {}, true)
                 .OnAccept({&dialog, [&dialog] { dialog.TryGetToggleValue(isUseWiFiOnly()); }}, true)
                 .OnCancel(&WarningMessageCancel, true);
}

void WaitAllowInternet::HideMessage() {
    if (const Ref<WarningPanel> panel = std::exchange(panel_, nullptr)) panel->HideMessage();
    dialogVisible = false;
}

Routine NetworkReachabilityHandler::WaitAllowLoading(WaitAllowInternet::Predicate IsStillWaitReachable,
                                                     WaitAllowInternet::Predicate isDisplayDialog) {
    WaitAllowInternet wait(std::move(IsStillWaitReachable), std::move(isDisplayDialog));
    while (wait.KeepWaiting()) co_await NextFrame();
}

} // namespace ZEB
