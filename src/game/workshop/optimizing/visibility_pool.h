/*
 * Passes one show or hide call down two levels, from a pool to its members and from each member to
 * its mesh renderers.
 */
#pragma once

#include "engine/render/mesh_renderer.h"

namespace Game::Scripts::Optimizing {

// Shows and hides renderers, while their objects stay active.
class VisibilityPoolObject final : public Component {
public:
    std::vector<Ref<MeshRenderer>> _visualParts;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown) {
        for (const Ref<MeshRenderer>& part : _visualParts) part->SetEnabled(shown);
    }
};

// Shows and hides its members together.
class VisibilityPool final : public Component {
public:
    void AddObject(Ref<VisibilityPoolObject> member) {
        // Adding the same member twice does nothing. The pool keeps no shown state, so a newcomer
        // stays as it was until the next Show or Hide.
        if (std::ranges::count(_objects, member) == 0) _objects.push_back(member);
    }
    void RemoveObject(Ref<VisibilityPoolObject> member) { std::erase(_objects, member); }
    void Show() { std::ranges::for_each(_objects, &VisibilityPoolObject::Show); }
    void Hide() { std::ranges::for_each(_objects, &VisibilityPoolObject::Hide); }

private:
    std::vector<Ref<VisibilityPoolObject>> _objects;
};

} // namespace Game::Scripts::Optimizing
