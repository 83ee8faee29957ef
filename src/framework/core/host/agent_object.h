#pragma once

#include "engine/core/strings.h"
#include "engine/scene/instance.h"
#include "framework/core/host/service_container.h"

namespace ZEB {

// The base of a service that exists once and is made on first use. The first T to be initialised is the
// service; a later one removes itself.
template <class T>
class AgentObject : public Component {
public:
    // Never makes the service.
    static Ref<T> Instance() { return agent(); }

    static void CheckAgent() {
        if (!agent()) ServiceContainer::AddComponent<T>();
    }
    // These make it from a packaged template; false when there is none.
    static bool CheckAgent(std::string_view path) {
        return FromTemplate(path, &ServiceContainer::Instantiate);
    }
    static bool CheckUIAgent(std::string_view path, bool add_beginning) {
        return FromTemplate(
            path, [=](const Template& source) { ServiceContainer::InstantiateUI(source, add_beginning); });
    }

    using Component::Destroy;
    // Refuses to destroy the host of the services.
    static void Destroy(Ref<Object> obj, float delay = 0) {
        if (obj == ServiceContainer::gameObject())
            Log::Error("It is impossible to destroy a service container!");
        else if (obj) obj->DestroyAfter(delay);
    }

    void OnInit() override {
        if (agent()) Destroy();
        else agent() = static_cast<T*>(this);
    }

protected:
    static Ref<T>& agent() { return InstanceOf<T>(); }
    bool IsAgent() const { return agent().Get() == this; }

private:
    template <class Instantiate>
    static bool FromTemplate(std::string_view path, Instantiate instantiate) {
        if (agent()) return true;
        if (const TemplatePtr source = Template::Find(path)) instantiate(*source);
        else Log::Warning("{}: Prefab not found to path {}", FullTypeName(typeid(T)), path);
        return bool(agent());
    }
};

} // namespace ZEB
