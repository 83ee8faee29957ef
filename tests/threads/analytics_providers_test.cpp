#include <functional>
#include <thread>

#include "engine/scene/world.h"
#include "framework/core/analytics/analytics_manager.h"
#include "support/engine_test.h"

namespace {

using AnalyticsProviders = EngineTest;
using ZEB::AnalyticsManager;

constexpr int kThreads = 4, kEach = 50;

// Each of kThreads threads adds its kEach handlers to the event and takes every other one away again, while
// the main thread goes on with `meanwhile`.
template <typename Handlers, typename Subscribe>
void ComeAndGoOnThreads(const Handlers& handlers, Subscribe event, const std::function<void()>& meanwhile) {
    std::atomic<int> busy = kThreads;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kEach; ++i) event() += handlers[thread * kEach + i];
            for (int i = 0; i < kEach; i += 2) event() -= handlers[thread * kEach + i];
            --busy;
        });
    }
    while (busy > 0) meanwhile();
}

// Providers come and go on threads of their own while events are logged on the main thread.
TEST_F(AnalyticsProviders, ThreadsMaySubscribeAndUnsubscribeWhileEventsAreLogged) {
    std::atomic<int> heard = 0;
    std::vector<AnalyticsManager::EventHandler::Handler> providers;
    providers.reserve(kThreads * kEach);
    for (int i = 0; i < kThreads * kEach; ++i)
        providers.emplace_back([&heard](const std::string&, const AnalyticsManager::Fields&) { ++heard; });
    ComeAndGoOnThreads(providers, &AnalyticsManager::OnLogEvent, [] { AnalyticsManager::Log("busy"); });
    heard = 0;
    AnalyticsManager::Log("counted");
    EXPECT_EQ(heard, kThreads * kEach / 2);
    EXPECT_EQ(AnalyticsManager::OnLogEvent().Count(), std::size_t(kThreads * kEach / 2));
}

// Those who rename screens come and go on threads of their own while scenes change on the main thread, and
// the first of them comes before the router has been made.
TEST_F(AnalyticsProviders, ThreadsMaySubscribeToScreenViewsWhileScenesChange) {
    std::atomic<int> heard = 0;
    std::vector<AnalyticsManager::ScreenViewHandler::Handler> subscribers;
    subscribers.reserve(kThreads * kEach);
    for (int i = 0; i < kThreads * kEach; ++i)
        subscribers.emplace_back([&heard](std::string&, Ref<Scene>) { ++heard; });
    const Ref<Scene> rooms[] = {World::CreateEmptyScene("Left"), World::CreateEmptyScene("Right")};
    int changes = 0;
    const auto changeScene = [&] { World::SetActiveScene(rooms[++changes % 2]); };
    ComeAndGoOnThreads(subscribers, &AnalyticsManager::OnScreenViewLog, [&] {
        AnalyticsManager::Log("busy");
        changeScene();
    });
    heard = 0;
    changeScene();
    EXPECT_EQ(heard, kThreads * kEach / 2);
    EXPECT_EQ(AnalyticsManager::OnScreenViewLog().Count(), std::size_t(kThreads * kEach / 2));
}

} // namespace
