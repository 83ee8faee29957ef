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
// compiler writes into the name of this very function, with dots for the colons. So it cannot drift, and a
// compiler that writes it otherwise stops the build here instead of naming entries with garbage.
template <auto Function>
std::string TargetOf() {
    constexpr std::string_view kSignature = __PRETTY_FUNCTION__, kAfter = "Function = &";
    constexpr std::size_t kFound = kSignature.find(kAfter);
    static_assert(kFound != std::string_view::npos,
                  "the compiler does not name the function as \"Function = &\"");
    constexpr std::size_t kStart = kFound + kAfter.size(), kEnd = kSignature.find_first_of("];", kStart);
    static_assert(kEnd != std::string_view::npos && kEnd > kStart,
                  "the compiler's name of the function has no end");
    std::string target(kSignature.substr(kStart, kEnd - kStart));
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
