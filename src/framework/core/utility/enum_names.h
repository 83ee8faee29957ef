#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace ZEB {

template <class T>
struct Enumerator {
    T value;
    std::string_view name;
};

// An enumeration whose names are known at run time, through a function beside it:
// `std::span<const Enumerator<T>> Enumerators(T)`.
template <class T>
concept NamedEnum = requires(T value) {
    { Enumerators(value) } -> std::same_as<std::span<const Enumerator<T>>>;
};

// A number that is no enumerator shows as its digits.
template <NamedEnum T>
std::string NameOf(T value) {
    for (const Enumerator<T>& each : Enumerators(value)) {
        if (each.value == value) return std::string(each.name);
    }
    return std::to_string(static_cast<int>(value));
}

namespace Utils {

// Ignores case.
template <NamedEnum T>
T ToEnum(std::string_view value, T defaultValue = {}) {
    for (const Enumerator<T>& each : Enumerators(T{})) {
        if (EqualsIgnoreCase(each.name, value)) return each.value;
    }
    return defaultValue;
}

template <NamedEnum T>
T GetRandomEnum() {
    const auto all = Enumerators(T{});
    return Random().Pick(all).value;
}

template <NamedEnum T>
void Add(std::set<std::string>& list, T value) {
    list.insert(NameOf(value));
}

} // namespace Utils

// In JSON an enumerator is written as its name.
template <NamedEnum T>
void FromJson(const Json& json, T& value) {
    const auto name = json.As<std::string>();
    value = Utils::ToEnum<T>(name);
    if (!EqualsIgnoreCase(NameOf(value), name))
        throw JsonError(json.Dump() + " is no " + TypeName(typeid(T)));
}

} // namespace ZEB
