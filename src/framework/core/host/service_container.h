#pragma once

#include "engine/scene/template.h"

namespace ZEB {

// The persistent object that the framework's services live on, and the overlay canvas under it. Each is made
// when it is first asked for, and again if something destroyed it.
class ServiceContainer {
public:
    static constexpr int kCanvasOrder = 32766;

    static Ref<Object> gameObject();
    static Ref<Object> canvas();

    template <class T>
    static Ref<T> AddComponent() {
        return gameObject()->Add<T>();
    }
    template <class T>
    static Ref<T> AddComponentUI() {
        return canvas()->Add<T>();
    }

    static Ref<Object> Instantiate(const Template& source) { return source.Instantiate(gameObject()); }
    // With `add_beginning` it is drawn beneath all else on the canvas.
    static Ref<Object> InstantiateUI(const Template& source, bool add_beginning);
};

} // namespace ZEB
