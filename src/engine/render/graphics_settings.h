#pragma once

#include <array>
#include <string_view>

#include "engine/core/globals.h"

// What the picture may cost.
struct GraphicsSettings {
    struct Quality {
        std::string_view name;
        int shadowMapSize;
        float shadowDistance; // m
        float detail;         // what the distances of far models and of drawing are multiplied by
    };
    static constexpr std::array<Quality, 3> kQualities{
        {{"Low", 1024, 30, 0.6f}, {"Medium", 2048, 45, 1}, {"High", 4096, 70, 1.6f}}};

    static GraphicsSettings& Get() { return Global<GraphicsSettings>(); }

    int QualityLevel() const { return level_; }
    const Quality& CurrentQuality() const { return kQualities[level_]; }
    // A level that does not exist is ignored.
    void SetQualityLevel(int level) {
        if (level >= 0 && level < std::ssize(kQualities)) level_ = level;
    }

    float renderScale = 1; // of the 3D view; the interface is always drawn in full
    bool edgeFilter = false;

private:
    int level_ = 1;
};
