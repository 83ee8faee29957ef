#pragma once

#include "engine/render/mesh_renderer.h"

// How the place of a carried part is shown, on project cars and on conveyor lines alike.
namespace GhostLook {

inline constexpr Color kArmed{0.05882354f, 0.1684559f, 0.5490196f, 0.6313726f};
inline constexpr Color kIdle{0.02883587f, 0.6792453f, 0.1798789f, 0.5372549f};

// The renderer gets a copy of the material, so that it can be tinted on its own.
inline void Wear(MeshRenderer& renderer, const Material& material) {
    renderer.model.materials = {MakeMaterial(material)};
}

inline void Tint(MeshRenderer& renderer, bool armed) {
    for (const MaterialPtr& material : renderer.model.materials)
        material->glow = material->color = armed ? kArmed : kIdle;
}

} // namespace GhostLook
