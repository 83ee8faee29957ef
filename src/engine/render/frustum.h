#pragma once

#include <array>

#include "engine/core/shapes.h"

// The space that a projection takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int i = 0; i < 6; ++i) planes_[i] = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.f : -1.f);
    }

    // May say yes to a box just outside a corner.
    bool Touches(const Bounds& bounds) const {
        if (bounds.Empty()) return false;
        for (const Vec4& plane : planes_) {
            const Vec3 innermost = glm::mix(bounds.min, bounds.max, glm::greaterThan(Vec3(plane), Vec3(0)));
            if (glm::dot(Vec3(plane), innermost) + plane.w < 0) return false;
        }
        return true;
    }

private:
    std::array<Vec4, 6> planes_;
};
