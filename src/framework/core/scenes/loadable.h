#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace ZEB {

// A load unit: work that a scene transition can wait for behind its dark screen.
class ILoadable {
public:
    virtual ~ILoadable() = default;

    virtual std::string identifier() const = 0;
    virtual bool isDone() const = 0;
    virtual float progress() const = 0;
    // Such as "1.5/3.25 Mb"; empty when the unit counts no bytes.
    virtual std::string GetProgressBytesString() const = 0;
    // The routine that does the work, or waits for it if it has begun.
    virtual Routine GetEnumerator() = 0;
    virtual void Dispose() = 0;
};

using LoadablePtr = std::shared_ptr<ILoadable>;

} // namespace ZEB
