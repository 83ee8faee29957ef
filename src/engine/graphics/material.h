#pragma once

#include <memory>
#include <string>

#include "engine/graphics/texture.h"

// How a surface looks: `color` times the texture times the vertex colours, under the scene's light.
struct Material {
    std::string name;
    Color color = kWhite;
    TexturePtr texture;
    float smoothness = 0; // 0 is matt, 1 mirrors the sky
    float metallic = 0;
    Color glow = kBlack; // added whatever the light
    bool lit = true;
    bool seeThrough = false; // blends by alpha and casts no shadow
    bool twoSided = false;
    bool hazy = true;
    bool onTop = false; // shows through what stands in front of it
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(Material material) { return std::make_shared<Material>(std::move(material)); }
