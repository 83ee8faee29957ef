#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/object.h"

struct Template;
using TemplatePtr = std::shared_ptr<const Template>;

// A function that builds a tree of objects, any number of times. It builds with the tree inactive, so every
// reference is set before any component is initialised. A builder that wants its instances to start switched
// off deactivates the root.
struct Template : std::enable_shared_from_this<Template> {
    using Builder = std::function<void(Object& root)>;

    static TemplatePtr Make(std::string name, Builder build);
    // Packaged templates, by path. Find gives null for a path that nothing was registered under.
    static void Register(std::string path, Builder build);
    static TemplatePtr Find(std::string_view path);

    // Under `parent`, or as a root without one, at the local pose that the builder gives it.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const { return Instantiate(parent, {}); }
    Ref<Object> InstantiateAt(const Pose& worldPose, Ref<Object> parent = {}) const;
    // `adjust` runs after the builder, while the tree is still inactive.
    Ref<Object> Instantiate(Ref<Object> parent, const Builder& adjust) const;

    std::string name;
    Builder build;
};

// Builds one tree on the spot, with the same guarantees as a template.
Ref<Object> BuildObject(std::string name, Ref<Object> parent, Template::Builder build);
