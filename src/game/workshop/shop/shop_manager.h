#pragma once

#include "engine/scene/object.h"

// Wakes the bought parts that were left on their cars, so that they fit themselves again.
class ShopManager final : public Component {
public:
    struct ItemShop {
        std::vector<Ref<Object>> details; // that car's bought parts, which wait inactive
    };

    std::vector<ItemShop> itemShops; // by car id

    void Init();

private:
    void OnStart() override { Init(); }
};
