#pragma once

#include "engine/render/mesh_renderer.h"

class TexelMap;

// Gives one renderer's paint a texture of its own, which can be filled, sprayed on by place, and kept in the
// save under `saveName`. It takes over the section whose material is `paint` when it starts, or when it is
// first used, which may come first while its object is still inactive.
class PaintableModel final : public Component {
public:
    Ref<MeshRenderer> renderer;
    MaterialPtr paint; // the shared material that it replaces by its own copy
    std::string saveName;
    int side = 256; // texels
    // It loads its paint at start, and saves a change a little after the last stroke.
    bool autoSave = true;

    void Fill(Color color);
    // Blends `color` into the texels within `radius` of a point in the world, more at its middle. Tells
    // whether any texel changed.
    bool PaintSphere(Vec3 centre, float radius, Color color, float strength = 1);
    void Save();
    // Back to what was saved; false, and the paint as it is, when nothing usable was.
    bool Load();

    // Its own copy of the paint, which gloss changes go to.
    const MaterialPtr& Material();
    bool Changed() const { return unsaved_; }
    Bounds WorldBounds();

    void OnInit() override;
    void OnAfterFrame() override;
    // A stroke that has not waited out its quiet time is saved now: the player may not come back.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Prepare();
    void SaveIfChanged();
    void MatchFarColor();

    const TexelMap* map_ = nullptr;
    MaterialPtr own_, far_;
    bool unsaved_ = false;
    float changedAt_ = 0;
};
