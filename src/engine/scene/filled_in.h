#pragma once

#include "engine/core/log.h"
#include "engine/scene/object.h"

// A field of a component that what builds its object (the content, for a game) fills in, and whether it has
// been.
struct FilledIn {
    std::string_view name;
    bool filled;
};

// Without any of these fields the component cannot work, which is a fault of what built it: a FatalError that
// names the field.
inline void RequireFilledIn(const Component& owner, std::string_view type,
                            std::initializer_list<FilledIn> fields) {
    for (const FilledIn& field : fields) {
        if (!field.filled)
            throw FatalError(fmt::format("{} on {} has no {}: the content must fill it in.", type,
                                         owner.object->Path(), field.name));
    }
}
