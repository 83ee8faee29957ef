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
    using AddText = void (*)(std::string& text);      // for BuildInfo
    using AddControls = void (*)(Ref<Object> parent); // for Utility and GUILine
    using AddBlock = float (*)(Ref<Object> content,
                               float contentHeight); // for GUIBlock; gives the new height
    using Notice = void (*)();                       // for OnClosed

    HiddenMenuExtension type;
    std::string target; // the class and the function, as "ZEB.Class.Function", for the log
    std::variant<AddText, AddControls, AddBlock, Notice> function;
    int priority = 0; // Higher comes first.

    static std::vector<HiddenMenuExtensionAttribute>& All() {
        return Global<std::vector<HiddenMenuExtensionAttribute>>();
    }
};

} // namespace ZEB::Utility
