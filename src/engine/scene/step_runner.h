#pragma once

#include <vector>

#include "engine/scene/component.h"

// Calls the components' start and recurring steps in order. Internal to the scene layer.
class StepRunner {
public:
    std::uint64_t NextSerial() { return ++serial_; }
    void Enlist(Component& component);
    void AwaitStart(Component& component) { starting_.push_back(EntryOf(component)); }

    void RunStarts();
    void RunPhysicsStep() { Run(physics_, &Component::OnPhysicsStep); }
    void RunFrame() { Run(frame_, &Component::OnFrame); }
    void RunAfterFrame() { Run(afterFrame_, &Component::OnAfterFrame); }
    // For every initialised component on an active object.
    static void Broadcast(const std::function<void(Component&)>& notice);

private:
    struct Entry {
        int order;
        std::uint64_t serial;
        Ref<Component> component;

        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };

    struct List {
        std::vector<Entry> entries;
        std::size_t sorted = 0; // Entries beyond this came after the last pass.
    };

    static Entry EntryOf(Component& component) {
        return {component.ExecutionOrder(), component.serial_, component};
    }
    void Run(List& list, void (Component::*step)());

    List physics_, frame_, afterFrame_;
    std::vector<Entry> starting_;
    std::uint64_t serial_ = 0;
};
