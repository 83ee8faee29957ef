/*
 * Queues a copy of the subject's models, placed relative to it, until the renderer takes the whole
 * list.
 */
#include "engine/render/portrait.h"

TexturePtr Portrait::Of(Object& subject, Int2 size, Vec3 direction) {
    auto texture = std::make_shared<Texture>(Bitmap(size, ToPixel(kClear)));
    texture->mipmaps = true;
    // The portrait holds the texture weakly, so the caller must keep the returned pointer or the
    // picture is never drawn.
    Portrait portrait{.direction = Normalized(direction), .texture = texture};
    const Mat4 worldToSubject = glm::inverse(subject.WorldMatrix());
    for (const Ref<MeshRenderer>& renderer : subject.GetAllInChildren<MeshRenderer>()) {
        if (renderer->Enabled() && renderer->model.mesh)
            portrait.parts.push_back({renderer->model, worldToSubject * renderer->object->WorldMatrix()});
    }
    auto& pending = Global<std::vector<Portrait>>();
    // Keeps abandoned requests from piling up while no frame is drawn.
    std::erase_if(pending, [](const Portrait& each) { return each.texture.expired(); });
    pending.push_back(std::move(portrait));
    return texture;
}

std::vector<Portrait> Portrait::TakePending() { return std::exchange(Global<std::vector<Portrait>>(), {}); }
