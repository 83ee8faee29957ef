#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/globals.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"

// Each outside service is one interface. The application installs something behind it at start-up: our local
// stand-in, or an adapter to a real one.
template <class Interface>
Interface& InstallService(std::unique_ptr<Interface> service) {
    return *(Global<std::unique_ptr<Interface>>() = std::move(service));
}

// Throws when nothing is installed.
template <class Interface>
Interface& Service() {
    const auto& installed = Global<std::unique_ptr<Interface>>();
    if (!installed) throw std::runtime_error("No " + TypeName(typeid(Interface)) + " is installed.");
    return *installed;
}

// The record of a stand-in in assets/outside/services.json, with what the device profile says of it on top.
// The profile may change at any time, so ask when it is needed.
Json ServiceSettings(std::string_view name);

[[noreturn]] void RejectServiceSettings(std::string_view name, std::string_view reason);

// The same, read through T's FromJson. A malformed record is a FatalError.
template <class T>
T ServiceSettings(std::string_view name) {
    try {
        return ServiceSettings(name).As<T>();
    } catch (const JsonError& error) {
        RejectServiceSettings(name, error.what());
    }
}
