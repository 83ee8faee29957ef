/*
 * Raises events and reads the totals their handlers leave in Counter targets, to fix when a
 * handler counts as the same, is dropped or is put off.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

namespace {

struct Counter : Tracked {
    int total = 0;

    void Add(int amount) { total += amount; }
    void Take(int amount) { total -= amount; }
};

TEST(Event, AHandlerIsKnownByTargetAndMethod) {
    Counter a, b;
    Event<int> event;
    event += {&a, &Counter::Add};
    event += {Ref(a), &Counter::Add};
    event += {&b, &Counter::Add};
    event += {&b, &Counter::Take};
    event -= {&b, &Counter::Add};
    event(5);
    // Add was given twice, by pointer and by Ref, yet ran once; twice would make 10.
    EXPECT_EQ(a.total, 5);
    EXPECT_EQ(b.total, -5);
}

TEST(Event, HandlersOfADestroyedTargetAreSkipped) {
    Event<int> event;
    int calls = 0;
    {
        Counter gone;
        event += {&gone, &Counter::Add};
        event += {&gone, [&](int) { ++calls; }};
    }
    event(1);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(event);
}

TEST(Event, HandlersMayChangeTheEventWhileItIsRaised) {
    Counter removed, added, last;
    Event<int> event;
    event += [&](int) {
        event -= {&removed, &Counter::Add};
        event += {&added, &Counter::Add};
    };
    event += {&removed, &Counter::Add};
    event += {&last, &Counter::Add};
    event(1);
    // The handler added during the first raise runs from this one on, so it gets 10 and misses the
    // 1; adding it again here does not double it.
    event(10);
    EXPECT_EQ(removed.total, 0);
    EXPECT_EQ(added.total, 10);
    EXPECT_EQ(last.total, 11);
}

} // namespace
