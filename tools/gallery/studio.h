#pragma once

#include "engine/core/temp_dir.h"
#include "engine/render/camera.h"
#include "engine/render/headless_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"

// A sunlit floor on which models are photographed, and the contact sheet that the pictures go on.
class Studio {
public:
    Studio();

    void BeginSheet(Int2 pictureSize, int columns);
    Bitmap Sheet() const;

    // Replaces what stands on the floor, and lets it run for that long.
    void Stage(const Template::Builder& build, float seconds = 0);
    // Goes to a place that has ground and light of its own, and sees it at the game's default quality.
    void Visit(Ref<Object> (*buildPlace)());
    // Of the last view, once its shadows are cached.
    Renderer::Stats Cost();
    // All of it, from a direction in degrees: 0 is its front, 90 its right.
    void Shoot(float yaw, float pitch);
    void ShootFrom(Vec3 eye, Vec3 target, float fieldOfView);
    void Paste(const TexturePtr& icon);

private:
    void Draw();

    HeadlessContext context_;
    Renderer renderer_{Renderer::Output::Memory};
    TempDir dataDir_;
    Application app_;
    Ref<Camera> camera_;
    Ref<Object> set_, subject_;
    Int2 pictureSize_;
    int columns_ = 1;
    std::vector<Bitmap> pictures_;
};
