#pragma once

#include <string>
#include <string_view>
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

// "ZEB.Audio.AudioControllerBase.AddMuteMusicToHiddenMenu" for that function: its qualified name, which the
// compiler writes into the name of this very function, with dots for the colons. So it cannot drift.
template <auto Function>
std::string TargetOf() {
    constexpr std::string_view kSignature = __PRETTY_FUNCTION__, kAfter = "Function = &";
    const std::size_t start = kSignature.find(kAfter) + kAfter.size();
    std::string target(kSignature.substr(start, kSignature.find_first_of("];", start) - start));
    for (std::size_t colons = target.find("::"); colons != std::string::npos;
         colons = target.find("::", colons))
        target.replace(colons, 2, ".");
    return target;
}

// An entry named after its function.
template <auto Function>
HiddenMenuExtensionAttribute MenuEntry(HiddenMenuExtension type, int priority = 0) {
    return {type, TargetOf<Function>(), Function, priority};
}

} // namespace ZEB::Utility
