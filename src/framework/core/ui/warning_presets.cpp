// The ready-made dialogs of WarningPanel. They carry their own texts, since they must work when nothing
// loads.
#include "engine/core/resources.h"
#include "engine/device/device.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/localization/languages.h"

namespace ZEB {
namespace {

// Scans the pairs in order and falls back to the English text for a language that isn't listed, so
// a preset names just the languages it has a text for. The result is a view: texts passed in must
// outlive the dialog's setup, as string literals do.
std::string_view InLanguage(std::string_view english,
                            std::initializer_list<std::pair<Language, std::string_view>> others) {
    const Language current = Languages::GetLanguage();
    for (const auto& [language, text] : others) {
        if (language == current) return text;
    }
    return english;
}

} // namespace

// Accepting doesn't close this dialog, since OnAccept gets false. What happens next is left to
// OnAcceptUpdate, which is bound to this very dialog.
WarningPanel& WarningPanel::ShowUpdateApplication() {
    WarningPanel& dialog =
        Show(InLanguage("Please update!", {{Language::Russian, "Пожалуйста, обновите игру!"}}), true, true);
    return dialog
        .SetTitle(InLanguage("Update is available!", {{Language::Russian, "Вышло важное обновление!"}}))
        .OnAccept({&dialog, &WarningPanel::OnAcceptUpdate}, false);
}

// On Android the store page opens and the dialog stays up behind it. On other platforms no link is
// opened and the handler closes the dialog itself.
void WarningPanel::OnAcceptUpdate() {
    if (Device::Profile().platform == Platform::Android)
        Device::OpenLink(ConstSettings::GetApplicationMarketURL());
    else HideMessage();
}

// With a dialog already up, both arguments are ignored and that dialog comes back with its own
// texts and actions. Setters chained to the result then change it.
WarningPanel& WarningPanel::ShowWarningTryLater(bool layer_above_fade, bool isOrderedView) {
    if (IsShown()) return *Instance();
    return Show(
        InLanguage("Oh, something broken. Please try again later.",
                   {{Language::Russian, "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."}}),
        layer_above_fade, isOrderedView);
}

// The empty action with `true` makes a tap beside the dialog close it without calling anything.
WarningPanel& WarningPanel::ShowPleaseWait(bool layer_above_fade, bool isOrderedView) {
    using enum Language;
    const std::string_view text = InLanguage("Please wait", {{Arabic, "ارجوك انتظر"},
                                                             {Chinese, "请耐心等待"},
                                                             {French, "S'il vous plaît, attendez"},
                                                             {German, "Warten Sie mal"},
                                                             {Italian, "Attendere prego"},
                                                             {Polish, "Proszę czekać"},
                                                             {Portuguese, "Por favor aguarde"},
                                                             {Russian, "Пожалуйста, подождите"},
                                                             {Spanish, "Por favor espera"}});
    return Show(text, layer_above_fade, isOrderedView).SetEndlessProgress(true).OnFadeClick({}, true);
}

// Uses the Show without a message, so the picture stands in for the text.
WarningPanel& WarningPanel::ShowNoConnection(bool layer_above_fade, bool isOrderedView) {
    return Show(layer_above_fade, isOrderedView).SetImage(Resources<const Sprite>::Load("Nointernet"), true);
}

} // namespace ZEB
