#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

// The base of an engine component whose system works through all of its kind that are running.
template <class T>
class Enrolled : public Component {
public:
    // In no particular order. Loop by index if the loop may enable or disable any.
    static const std::vector<T*>& AllRunning() { return Roll().members; }

    ~Enrolled() override { Leave(); }

    int ExecutionOrder() const override { return kEngineOrder; }
    void OnEnable() override {
        place_ = Roll().members.size();
        Roll().members.push_back(static_cast<T*>(this));
        Roll().bases.push_back(this);
    }
    void OnDisable() override { Leave(); }

private:
    static constexpr std::size_t kAbsent = SIZE_MAX;

    struct Members {
        std::vector<T*> members;
        std::vector<Enrolled*> bases; // the same, for use while a member is half destroyed
    };

    static Members& Roll() { return Global<Members>(); }

    void Leave() {
        if (place_ == kAbsent) return;
        auto& [members, bases] = Roll();
        members[place_] = members.back();
        bases[place_] = bases.back();
        bases[place_]->place_ = place_;
        members.pop_back();
        bases.pop_back();
        place_ = kAbsent;
    }

    std::size_t place_ = kAbsent;
};
