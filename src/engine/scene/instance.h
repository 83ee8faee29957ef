#pragma once

#include "engine/core/globals.h"
#include "engine/core/ref.h"

// The `instance` of a class that has one at a time: `static Ref<Linker>& instance() { return
// InstanceOf<Linker>(); }`
template <class T>
Ref<T>& InstanceOf() {
    return Global<Ref<T>>();
}
