#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/globals.h"

// Packaged things that are made by code (templates, sprites, clips), found by their type and a path. This is
// how a lower layer gets at content that it cannot include. Each is made on first use and then shared.
template <class T>
class Resources {
public:
    using Maker = std::function<std::shared_ptr<T>()>;

    static void Register(std::string path, Maker make) {
        Entries()[std::move(path)] = {std::move(make), nullptr};
    }

    // Null when nothing is registered under the path.
    static std::shared_ptr<T> Load(std::string_view path) {
        const auto found = Entries().find(path);
        if (found == Entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.made) entry.made = entry.make();
        return entry.made;
    }

    // Everything whose path begins with `folder`, in the order of the paths.
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& [path, entry] : Entries()) {
            if (path.starts_with(folder)) all.push_back(Load(path));
        }
        return all;
    }

private:
    struct Entry {
        Maker make;
        std::shared_ptr<T> made;
    };

    static auto& Entries() { return Global<std::map<std::string, Entry, std::less<>>>(); }
};
