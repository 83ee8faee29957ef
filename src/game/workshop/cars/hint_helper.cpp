/*
 * The part's world-space box gives the position, so turning the part never swings the label aside.
 */
#include "game/workshop/cars/hint_helper.h"

#include "engine/render/mesh_renderer.h"

void HintHelper::Follow() {
    if (!part) return;
    const Bounds bounds = part->WorldBounds();
    object->SetPosition({bounds.Center().x, bounds.max.y + gap, bounds.Center().z});
}
