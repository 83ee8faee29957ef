/*
 * Asks for a rating through the phone plugin, or opens the store's page. Both outcomes of launch
 * end in onComplete, which hides the wait panel and then runs the callback; a failure queues the
 * store's page before that. The outcomes go through NextFrameCall because the plugin may report
 * them on another thread.
 */
#include "framework/services/device/in_app_review.h"

#include "engine/device/device.h"
#include "framework/core/scheduling/next_frame_call.h"
#include "framework/core/settings/const_settings.h"
#include "framework/core/ui/warning_panel.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "outside/phone/phone_bridge.h"

namespace ZEB::Services {

void InAppReview::OpenBrowser() {
    // An address of one character or none counts as not configured, and nothing opens.
    if (const std::string link = ConstSettings::GetApplicationMarketURL(); link.size() > 1)
        Device::OpenLink(link);
}

void InAppReviewAndroid::launch() {
    NextFrameCall::CheckAgent(); // The plugin's thread could not start it.
    progressPanel_ = WarningPanel::ShowPleaseWait(true, true);
    // Holding self keeps this object alive for as long as the plugin keeps the listener.
    const auto listener = [self = shared_from_this()](std::string_view operation, const Json::List&) {
        if (operation == "onComplete") self->onComplete();
        else if (operation == "onFailed") self->onFailed();
    };
    const auto call = [&] {
        Service<PhoneBridge>().CallStatic(PhoneBridge::kReview, "launch", {}, listener);
    };
    // If the call itself throws, the listener cannot be relied on to report, and the panel would
    // stay up.
    if (!Utility::kSceneLog.Attempt("Launch In-App review failed", call)) onFailed();
}

void InAppReviewAndroid::onComplete() const {
    NextFrameCall::Add([panel = progressPanel_] {
        if (panel) panel->HideMessage();
    });
    if (!callback_.Empty()) NextFrameCall::Add(callback_);
}

void InAppReviewAndroid::onFailed() const {
    NextFrameCall::Add(&InAppReview::OpenBrowser);
    onComplete();
}

} // namespace ZEB::Services
