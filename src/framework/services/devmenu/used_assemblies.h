#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/globals.h"
#include "engine/core/strings.h"

namespace ZEB::Utility {

// The game's types by their full names ("ZEB.SceneManagement.InterstitialAdsOffer"), under the module that
// holds each, for tools that are given a name. The application lists them; nothing registers itself.
class UsedAssemblies {
public:
    struct UsedType {
        std::string name;
        std::type_index type;
    };

    // Adds to what the module already holds.
    template <class... Types>
    static void Register(const std::string& module) {
        std::vector<UsedType>& held = Table()[module];
        (held.push_back({FullTypeName(typeid(Types)), typeid(Types)}), ...);
    }

    // Empty for a module that nothing was registered under.
    static std::span<const UsedType> TryGetTypes(std::string_view module);
    static std::optional<UsedType> TryGetType(std::string_view module, std::string_view typeName);

private:
    using Modules = std::map<std::string, std::vector<UsedType>, std::less<>>;
    static Modules& Table() { return Global<Modules>(); }
};

} // namespace ZEB::Utility
