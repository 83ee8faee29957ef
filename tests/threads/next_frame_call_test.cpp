/*
 * Checks that calls handed to NextFrameCall run in later frames, whichever thread added them. Both
 * tests queue calls, run frames and then compare what the calls recorded.
 */
#include "framework/core/scheduling/next_frame_call.h"

#include <thread>

#include "support/engine_test.h"

namespace {

using NextFrameQueue = EngineTest;

// The service does not exist yet when the first thread calls.
TEST_F(NextFrameQueue, RunsWhatManyThreadsAddOnceEachInOrderOnTheMainThread) {
    constexpr int kThreads = 4, kCalls = 500;
    std::array<int, kThreads> next{};
    int strays = 0;
    {
        std::atomic<int> busy = kThreads;
        std::vector<std::jthread> threads;
        threads.reserve(std::size(next));
        // A counter for each thread, so order is checked within a thread and not between threads.
        // If call 3 runs while its counter is at 2, it is a stray.
        for (int& expected : next) {
            threads.emplace_back([&] {
                for (int call = 0; call < kCalls; ++call)
                    ZEB::NextFrameCall::Add(
                        [&, call] { strays += !Application::OnMainThread() || expected++ != call; });
                --busy;
            });
        }
        while (busy > 0) Frames();
    }
    // The threads are joined by now, but calls added after the loop's last frame still wait for
    // these.
    Frames(3);
    EXPECT_THAT(next, testing::Each(kCalls));
    EXPECT_EQ(strays, 0);
}

TEST_F(NextFrameQueue, MergesEqualOneTimeCallsAndOutlivesOneThatThrows) {
    int calls = 0;
    const Action count = [&] { ++calls; };
    // Added first, so that a count of 1 shows the calls behind the broken one still ran.
    ZEB::NextFrameCall::Add([] { throw std::runtime_error("a call broke"); });
    ZEB::NextFrameCall::AddOneTimeCall(count);
    ZEB::NextFrameCall::AddOneTimeCall(count);
    Frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TakeLogged("a call broke"), 1);
}

} // namespace
