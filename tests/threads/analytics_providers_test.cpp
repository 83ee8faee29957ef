#include <thread>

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
    for (int i = 0; i < kThreads * kProviders; ++i)
        providers.emplace_back([&heard](const std::string&, const AnalyticsManager::Fields&) { ++heard; });
    {
        std::atomic<int> busy = kThreads;
        std::vector<std::jthread> threads;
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

} // namespace
