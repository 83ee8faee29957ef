#pragma once

#include "engine/physics/simulation/collider_proxy.h"

// Colliders by where they are.
class ColliderTree {
public:
    // A proxy keeps its leaf of this tree in that member.
    explicit ColliderTree(btDbvtNode* ColliderProxy::* leaf = &ColliderProxy::leaf) : leaf_(leaf) {}

    void Add(ColliderProxy& proxy) {
        proxy.*leaf_ = tree_.insert(Volume(proxy.bounds), &proxy);
        ++addedSinceBalance_;
    }

    void Remove(ColliderProxy& proxy) { tree_.remove(std::exchange(proxy.*leaf_, nullptr)); }

    void Update(const ColliderProxy& proxy) {
        btDbvtVolume volume = Volume(proxy.bounds);
        tree_.update(proxy.*leaf_, volume, kSlack);
    }

    // A scene adds its colliders row by row, which leaves the tree lopsided. True if it was rebuilt.
    bool Balance() {
        if (addedSinceBalance_ < std::max(kFewestToBalance, tree_.m_leaves / 2)) return false;
        tree_.optimizeTopDown(kBottomUpBelow);
        addedSinceBalance_ = 0;
        return true;
    }

    // Visits the colliders whose bounds `reaches` accepts. It must accept any bounds around those too.
    template <class Reaches, class Visit>
    void Search(const Reaches& reaches, const Visit& visit) const {
        if (tree_.m_root) Descend(*tree_.m_root, reaches, visit);
    }

    template <class Visit>
    void Within(const Bounds& region, const Visit& visit) const {
        Search([&](const Bounds& bounds) { return bounds.Intersects(region); }, visit);
    }

private:
    static constexpr float kSlack = 0.2f; // metres that a collider may move before the tree has to change
    static constexpr int kFewestToBalance = 64, kBottomUpBelow = 8;

    static btDbvtVolume Volume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    template <class Reaches, class Visit>
    static void Descend(const btDbvtNode& node, const Reaches& reaches, const Visit& visit) {
        if (!reaches(Bounds{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())})) return;
        if (node.isinternal()) {
            Descend(*node.childs[0], reaches, visit);
            Descend(*node.childs[1], reaches, visit);
        } else if (auto& proxy = *static_cast<ColliderProxy*>(node.data); reaches(proxy.bounds)) {
            visit(proxy);
        }
    }

    btDbvtNode* ColliderProxy::* leaf_;
    btDbvt tree_;
    int addedSinceBalance_ = 0;
};
