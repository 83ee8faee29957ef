/*
 * Lists the table formats and groups them into families, so that a parser can ask for JSON or XML
 * without telling the single-root and several-root forms apart. The values none and Obsolete
 * belong to neither family.
 */
#pragma once

#include <cstdint>

#include "framework/core/utility/enum_names.h"

namespace ZEB {

// How text tables are written. `Obsolete` is CSV.
enum class TextFormat : std::uint8_t {
    none,
    JsonSingleRoot,
    XmlSingleRoot,
    Obsolete,
    JsonSeveralRoot,
    XmlSeveralRoot
};

constexpr bool IsJson(TextFormat format) {
    return format == TextFormat::JsonSingleRoot || format == TextFormat::JsonSeveralRoot;
}
constexpr bool IsXml(TextFormat format) {
    return format == TextFormat::XmlSingleRoot || format == TextFormat::XmlSeveralRoot;
}

// The unnamed parameter only selects the overload by type. The array is static, so the returned
// span stays valid.
inline std::span<const Enumerator<TextFormat>> Enumerators(TextFormat) {
    using enum TextFormat;
    static constexpr Enumerator<TextFormat> kAll[] = {
        {none, "none"},         {JsonSingleRoot, "JsonSingleRoot"},   {XmlSingleRoot, "XmlSingleRoot"},
        {Obsolete, "Obsolete"}, {JsonSeveralRoot, "JsonSeveralRoot"}, {XmlSeveralRoot, "XmlSeveralRoot"}};
    return kAll;
}

} // namespace ZEB
