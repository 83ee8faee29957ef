#pragma once

#include "engine/core/random.h"
#include "engine/scene/template.h"

// Takes the poles that were put up away again.
class StolbSet final : public Component {
public:
    std::vector<Ref<Object>> stolbsInGame, stolbSpawned;
    TemplatePtr stolb;

    // Poles are placed by hand, so there is nothing to set up.
    void SetupStolb() {}
    void DeleteStolb() {
        for (const Ref<Object>& pole : std::exchange(stolbSpawned, {})) {
            if (pole) pole->DestroyNow();
        }
    }
};

// Plants a tree of a random kind at each marker.
class TreeEdit final : public Component {
public:
    std::vector<Ref<Object>> treeInGame, treeSpawned;
    std::vector<TemplatePtr> treeVariants;

    void SetupTree() {
        if (treeVariants.empty()) return;
        for (const Ref<Object>& marker : treeInGame) {
            treeSpawned.push_back(Random().Pick(treeVariants)->Instantiate(object));
            treeSpawned.back()->SetPosition(marker->Position());
        }
    }
};
