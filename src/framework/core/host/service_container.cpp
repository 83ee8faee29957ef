#include "framework/core/host/service_container.h"

#include "framework/services/devmenu/canvas_constructor.h"

namespace ZEB {
namespace {

struct Host {
    Ref<Object> container, canvas;
};

} // namespace

Ref<Object> ServiceContainer::gameObject() {
    Ref<Object>& container = Global<Host>().container;
    if (!container) {
        container = Object::Create("ServiceContainer");
        container->KeepAcrossScenes();
    }
    return container;
}

Ref<Object> ServiceContainer::canvas() {
    Ref<Object>& canvas = Global<Host>().canvas;
    if (!canvas) {
        const Ref<Object> host = gameObject();
        canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", kCanvasOrder);
        canvas->SetParent(host, Placement::KeepLocal);
    }
    return canvas;
}

Ref<Object> ServiceContainer::InstantiateUI(const Template& source, bool add_beginning) {
    const Ref<Object> made = source.Instantiate(canvas());
    if (add_beginning) made->SetSiblingIndex(0);
    return made;
}

} // namespace ZEB
