/*
 * Builds object trees from stored functions. Instantiate creates the root inactive, runs the
 * builder and then the adjustment, and only then refreshes the active state. Register keeps one
 * shared template for a path.
 */
#include "engine/scene/template.h"

#include "engine/core/resources.h"

TemplatePtr Template::Make(std::string name, Builder build) {
    auto made = std::make_shared<Template>();
    made->name = std::move(name);
    made->build = std::move(build);
    return made;
}

void Template::Register(std::string path, Builder build) {
    // The name is what follows the last slash: "ui/Button" gives "Button". Without a slash, npos +
    // 1 wraps to 0 and the whole path is the name.
    TemplatePtr made = Make(path.substr(path.rfind('/') + 1), std::move(build));
    Resources<const Template>::Register(std::move(path), [made] { return made; });
}

TemplatePtr Template::Find(std::string_view path) { return Resources<const Template>::Load(path); }

Ref<Object> Template::InstantiateAt(const Pose& worldPose, Ref<Object> parent) const {
    return Instantiate(parent, [&](Object& root) { root.SetPose(worldPose); });
}

Ref<Object> Template::Instantiate(Ref<Object> parent, const Builder& adjust) const {
    const Ref<Object> root = parent ? parent->AddChild(name) : Object::Create(name);
    // Null for a template that no shared_ptr owns, such as the local one in BuildObject.
    root->origin_ = weak_from_this().lock();
    root->building_ = true;
    root->active_ = false;
    try {
        build(*root);
        if (adjust) adjust(*root);
    } catch (...) {
        // A half-built tree must not stay in the scene.
        root->DestroyNow();
        throw;
    }
    root->building_ = false;
    root->RefreshActive();
    return root;
}

Ref<Object> BuildObject(std::string name, Ref<Object> parent, Template::Builder build) {
    // Not a shared template, so the object does not keep the builder, which may capture locals.
    Template once;
    once.name = std::move(name);
    once.build = std::move(build);
    return once.Instantiate(parent);
}
