/*
 * Runs starts and recurring steps by ascending execution order, and by serial number where that is
 * equal. A component waits in starting_ until RunStarts, which also comes before each pass over a
 * step list. Entries hold references that are checked before use, since an earlier step may have
 * destroyed the component.
 */
#include "engine/scene/step_runner.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"

void StepRunner::Enlist(Component& component) {
    if (component.steps_ & Component::kPhysicsStep) physics_.entries.push_back(EntryOf(component));
    if (component.steps_ & Component::kFrame) frame_.entries.push_back(EntryOf(component));
    if (component.steps_ & Component::kAfterFrame) afterFrame_.entries.push_back(EntryOf(component));
}

void StepRunner::RunStarts() {
    while (!starting_.empty()) {
        // The list is taken whole, so components that a start adds are served in another turn of
        // the loop, before this returns.
        std::vector<Entry> due = std::exchange(starting_, {});
        std::sort(due.begin(), due.end());
        for (const Entry& entry : due) {
            Component* component = entry.component.Get();
            if (component && component->running_ && !std::exchange(component->started_, true)) {
                component->Invoke(&Component::OnStart);
            }
        }
    }
}

void StepRunner::Run(List& list, void (Component::*step)()) {
    RunStarts();
    std::erase_if(list.entries, [&](const Entry& entry) {
        // A removal forces a sort: of three sorted entries, one gone and one new makes three
        // again, and the sizes alone would not show the newcomer.
        if (!entry.component) list.sorted = 0;
        return !entry.component;
    });
    if (list.sorted != list.entries.size()) std::sort(list.entries.begin(), list.entries.end());
    list.sorted = list.entries.size();

    // By index and only up to the sorted count: a step may enlist components, which grows the
    // vector, and these wait for the next pass.
    for (std::size_t i = 0; i < list.sorted; ++i) {
        Component* component = list.entries[i].component.Get();
        if (component && component->running_ && component->started_) component->Invoke(step);
    }
}

void StepRunner::Broadcast(const std::function<void(Component&)>& notice) {
    std::vector<Entry> all;
    for (const Ref<Component>& component : World::FindAll<Component>()) all.push_back(EntryOf(*component));
    std::sort(all.begin(), all.end());
    for (const Entry& entry : all) {
        Component* component = entry.component.Get();
        if (!component || !component->initialised_) continue;
        Guarded([component] { return component->Describe(); }, [&] { notice(*component); });
    }
}
