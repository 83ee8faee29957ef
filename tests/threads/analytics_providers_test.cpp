#include <thread>

#include "engine/scene/world.h"
#include "framework/core/analytics/analytics_manager.h"
#include "support/engine_test.h"

namespace {

using AnalyticsProviders = EngineTest;
using ZEB::AnalyticsManager;

// Providers come and go on threads of their own while events are logged on the main thread.
TEST_F(AnalyticsProviders, ThreadsMaySubscribeAndUnsubscribeWhileEventsAreLogged) {
    constexpr int kThreads = 4, kProviders = 50;
    std::atomic<int> heard = 0;
    std::vector<AnalyticsManager::EventHandler::Handler> providers;
    providers.reserve(kThreads * kProviders);
    for (int i = 0; i < kThreads * kProviders; ++i)
        providers.emplace_back([&heard](const std::string&, const AnalyticsManager::Fields&) { ++heard; });
    {
        std::atomic<int> busy = kThreads;
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int i = 0; i < kProviders; ++i)
                    AnalyticsManager::OnLogEvent() += providers[thread * kProviders + i];
                for (int i = 0; i < kProviders; i += 2)
                    AnalyticsManager::OnLogEvent() -= providers[thread * kProviders + i];
                --busy;
            });
        }
        while (busy > 0) AnalyticsManager::Log("busy");
    }
    heard = 0;
    AnalyticsManager::Log("counted");
    EXPECT_EQ(heard, kThreads * kProviders / 2);
    EXPECT_EQ(AnalyticsManager::OnLogEvent().Count(), std::size_t(kThreads * kProviders / 2));
}

// Those who rename screens come and go on threads of their own while scenes change on the main thread, and
// the first of them comes before the router has been made.
TEST_F(AnalyticsProviders, ThreadsMaySubscribeToScreenViewsWhileScenesChange) {
    constexpr int kThreads = 4, kSubscribers = 50;
    std::atomic<int> heard = 0;
    std::vector<AnalyticsManager::ScreenViewHandler::Handler> subscribers;
    subscribers.reserve(kThreads * kSubscribers);
    for (int i = 0; i < kThreads * kSubscribers; ++i)
        subscribers.emplace_back([&heard](std::string&, Ref<Scene>) { ++heard; });
    const Ref<Scene> rooms[] = {World::CreateEmptyScene("Left"), World::CreateEmptyScene("Right")};
    int changes = 0;
    const auto changeScene = [&] { World::SetActiveScene(rooms[++changes % 2]); };
    {
        std::atomic<int> busy = kThreads;
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int i = 0; i < kSubscribers; ++i)
                    AnalyticsManager::OnScreenViewLog() += subscribers[thread * kSubscribers + i];
                for (int i = 0; i < kSubscribers; i += 2)
                    AnalyticsManager::OnScreenViewLog() -= subscribers[thread * kSubscribers + i];
                --busy;
            });
        }
        while (busy > 0) {
            AnalyticsManager::Log("busy");
            changeScene();
        }
    }
    heard = 0;
    changeScene();
    EXPECT_EQ(heard, kThreads * kSubscribers / 2);
    EXPECT_EQ(AnalyticsManager::OnScreenViewLog().Count(), std::size_t(kThreads * kSubscribers / 2));
}

} // namespace
