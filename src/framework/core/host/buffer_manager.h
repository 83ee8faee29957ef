#pragma once

#include <any>
#include <map>
#include <string>
#include <variant>

#include "engine/core/globals.h"
#include "engine/core/ref.h"

namespace ZEB {

// Values of any type that are handed from one scene to another.
class BufferManager {
public:
    using Key = std::variant<std::string, std::int64_t, Handle>;

    static void SetVar(Key key, std::any value) { Buffer()[std::move(key)] = std::move(value); }
    static void RemoveVar(const Key& key) { Buffer().erase(key); }

    // `defVar` also when the value under the key is of another type.
    template <class T>
    static T GetVar(const Key& key, T defVar = {}) {
        const auto found = Buffer().find(key);
        const T* value = found == Buffer().end() ? nullptr : std::any_cast<T>(&found->second);
        return value ? *value : defVar;
    }

private:
    static std::map<Key, std::any>& Buffer() { return Global<BufferManager>().buffer_; }

    std::map<Key, std::any> buffer_;
};

} // namespace ZEB
