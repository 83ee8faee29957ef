/*
 * Finds registered types by module and then by full name, both matched exactly; an unknown module
 * gives an empty span, so a search in it finds nothing.
 */
#include "framework/services/devmenu/used_assemblies.h"

#include <algorithm>

namespace ZEB::Utility {

// The span views the table's own vector, so it must not be kept across a later Register for that
// module, which may move the elements.
std::span<const UsedAssemblies::UsedType> UsedAssemblies::TryGetTypes(std::string_view module) {
    const auto found = Table().find(module);
    return found == Table().end() ? std::span<const UsedType>() : found->second;
}

std::optional<UsedAssemblies::UsedType> UsedAssemblies::TryGetType(std::string_view module,
                                                                   std::string_view typeName) {
    const std::span<const UsedType> types = TryGetTypes(module);
    // The first match wins if a name was registered twice.
    const auto found = std::ranges::find(types, typeName, &UsedType::name);
    return found == types.end() ? std::nullopt : std::optional(*found);
}

} // namespace ZEB::Utility
