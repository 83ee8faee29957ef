#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

// Owns the memory of all objects and carries out their destruction. Internal to the scene layer.
class ObjectStore {
public:
    Object& Create(std::string name);
    std::size_t Count() const { return objects_.size(); }

    void Doom(Object& object) { doomedObjects_.push_back(object); }
    void Doom(Component& component) { doomedComponents_.push_back(component); }
    void Destroy(Object& object);
    // Every component takes its last steps while all these objects are still there.
    void Destroy(const std::vector<Ref<Object>>& roots);

    // The end of a frame: destroys what is doomed, and frees what was destroyed.
    void Sweep();
    // Frees everything without running a step, as when the process is killed.
    void Abandon();

    std::vector<Ref<Component>> spareList;

private:
    static bool FinishComponents(const std::vector<Ref<Object>>& roots);
    void Destroy(Component& component);
    void Bury(Object& object);
    void Bury(std::unique_ptr<Component> component);

    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Ref<Object>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    // Destroyed, but kept until the sweep, because one of their functions may still be on the stack.
    std::vector<std::unique_ptr<Tracked>> buried_;
};
