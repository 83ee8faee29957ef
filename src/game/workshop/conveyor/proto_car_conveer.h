#pragma once

#include "engine/render/mesh_renderer.h"

// The place of a part on a car of a line: a ghost while that part is carried, and the part itself once
// fitted.
class ProtoCarConveer final : public Component {
public:
    Ref<MeshRenderer> meshRenderer;
    bool setup = false; // fitted

    void EnterMouse();
    void ExitMouse();
    void ShowAsGhost(const Material& material);
    // Fitted, and in its own materials.
    void SetupOldMat();
    Vec3 RevertBounds() const { return meshRenderer->WorldBounds().Center(); }

private:
    void Arm(bool armed);

    std::vector<MaterialPtr> oldMat_; // while it is a ghost
};
