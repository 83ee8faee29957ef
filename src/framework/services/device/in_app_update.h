#pragma once

#include <atomic>

#include "framework/core/scenes/loadable.h"

namespace ZEB::Services {

class InAppUpdateLoadable;

struct InAppUpdate {
    // What asks the platform's store for an update.
    struct IPlatform {
        virtual ~IPlatform() = default;
        virtual void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) = 0;
    };

    // The start-up step. This product does not check for updates by itself.
    static void Init() {}
};

// The check for an update and its download, as a load unit. Always held by a shared_ptr.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
public:
    // Without a platform it is in progress until it is disposed.
    explicit InAppUpdateLoadable(std::shared_ptr<InAppUpdate::IPlatform> platform)
        : platform_(std::move(platform)) {}

    std::string identifier() const override { return "Update application version"; }
    bool isDone() const override { return !isUpdateInProgress_; }
    float progress() const override { return progress_; }
    std::string GetProgressBytesString() const override;
    Routine GetEnumerator() override { return Check(shared_from_this()); }

    // These may be called on any thread.
    void Dispose() override { isUpdateInProgress_ = false; }
    void SetProgress(float value) { progress_ = value; }
    void OnBeginLoadUpdate(std::int64_t totalBytes);
    void OnLoadProgressChanged(std::int64_t loadedBytes);

private:
    static constexpr std::int64_t kNotBegun = -1;

    static Routine Check(std::shared_ptr<InAppUpdateLoadable> self);

    std::shared_ptr<InAppUpdate::IPlatform> platform_; // until it has been asked
    std::atomic<bool> isUpdateInProgress_ = true;
    std::atomic<std::int64_t> totalBytes_ = 0, loadedBytes_ = kNotBegun;
    std::atomic<float> progress_ = 0;
};

// Always held by a shared_ptr.
class InAppUpdateAndroid final : public InAppUpdate::IPlatform,
                                 public std::enable_shared_from_this<InAppUpdateAndroid> {
public:
    void CheckForUpdates(std::shared_ptr<InAppUpdateLoadable> loadable) override;

    // From the plugin, on any thread.
    void onSkippedAppUpdate() const { loadable_->Dispose(); }
    void onBeginLoadAppUpdate(std::int64_t totalBytes) const { loadable_->OnBeginLoadUpdate(totalBytes); }
    void onLoadProgressAppUpdated(std::int64_t loadedBytes) const {
        loadable_->OnLoadProgressChanged(loadedBytes);
    }

private:
    std::shared_ptr<InAppUpdateLoadable> loadable_;
};

} // namespace ZEB::Services
