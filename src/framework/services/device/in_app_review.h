#pragma once

#include "engine/core/callback.h"

namespace ZEB {
class WarningPanel;
}

namespace ZEB::Services {

// Sends the player to this product's page in the store, to rate it.
class InAppReview {
public:
    static void OpenBrowser();
    static void Launch(const Action& callback) {
        OpenBrowser();
        callback();
    }
};

// Asks for the rating inside the game, and falls back to the store's page. Always held by a shared_ptr.
class InAppReviewAndroid final : public std::enable_shared_from_this<InAppReviewAndroid> {
public:
    explicit InAppReviewAndroid(Action callback) : callback_(std::move(callback)) {}

    void launch();
    // From the plugin, on any thread.
    void onComplete() const;
    void onFailed() const;

private:
    Action callback_;
    Ref<WarningPanel> progressPanel_;
};

} // namespace ZEB::Services
