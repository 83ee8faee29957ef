/*
 * Checks for an application update through the phone plugin and turns its events into the progress
 * of a loadable. Check hands the loadable to the platform object, whose listener passes the events
 * on, and then waits until the loadable is done.
 */
#include "framework/services/device/in_app_update.h"

#include "framework/core/scenes/loadable_object.h"
#include "framework/services/devmenu/zeb_debug.h"
#include "outside/phone/phone_bridge.h"

namespace ZEB::Services {

std::string InAppUpdateLoadable::GetProgressBytesString() const {
    // Read once, so that the test and the text use the same value even if progress arrives in
    // between.
    const std::int64_t loaded = loadedBytes_;
    return loaded == kNotBegun ? "..." : LoadableObject::BytesToString(loaded, totalBytes_);
}

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t totalBytes) {
    totalBytes_ = totalBytes;
    progress_ = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(std::int64_t loadedBytes) {
    const std::int64_t total = totalBytes_;
    // 50 of 200 bytes gives 0.25; an unknown total gives 0 instead of a division by zero.
    progress_ =
        total > 0 ? static_cast<float>(static_cast<double>(loadedBytes) / static_cast<double>(total)) : 0;
    loadedBytes_ = loadedBytes;
}

Routine InAppUpdateLoadable::Check(std::shared_ptr<InAppUpdateLoadable> self) {
    // Moving the platform out means that the check starts only once; a second call just waits.
    if (const auto platform = std::move(self->platform_); platform && !self->isDone()) {
        if (!Utility::kSceneLog.Attempt("Check app version", [&] { platform->CheckForUpdates(self); }))
            self->Dispose();
    }
    co_await LoadableObject::WaitUntilDone(self);
}

void InAppUpdateAndroid::CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) {
    loadable_ = std::move(loadable);
    // Check drops its platform pointer before it waits, so this capture keeps the object alive for
    // later events.
    const auto listener = [self = shared_from_this()](std::string_view operation,
                                                      const Json::List& arguments) {
        // Read only when called, since at(0) would throw for an event without arguments.
        const auto bytes = [&] { return arguments.at(0).As<std::int64_t>(); };
        if (operation == "onSkippedAppUpdate") self->onSkippedAppUpdate();
        else if (operation == "onBeginLoadAppUpdate") self->onBeginLoadAppUpdate(bytes());
        else if (operation == "onLoadProgressAppUpdated") self->onLoadProgressAppUpdated(bytes());
    };
    Service<PhoneBridge>().CallStatic(PhoneBridge::kUpdate, "check", {}, listener);
}

} // namespace ZEB::Services
