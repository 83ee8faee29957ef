#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/globals.h"
#include "engine/scene/object.h"

namespace ZEB::Utility {

enum class HiddenMenuExtension { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };

// What a module adds to the developer menu, which knows no module. The application lists them all.
struct HiddenMenuExtensionAttribute {
    HiddenMenuExtension type;
    // A line of text for BuildInfo, nothing for OnClosed, and controls under a parent for the others.
    std::variant<std::string (*)(), void (*)(), void (*)(Ref<Object> parent)> function;
    int priority = 0; // Higher comes first.

    static std::vector<HiddenMenuExtensionAttribute>& All() {
        return Global<std::vector<HiddenMenuExtensionAttribute>>();
    }
};

} // namespace ZEB::Utility
