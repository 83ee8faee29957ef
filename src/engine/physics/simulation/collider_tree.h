#pragma once

#include <bit>

#include "engine/physics/simulation/collider_proxy.h"

// Colliders by where they are.
class ColliderTree {
public:
    // A proxy keeps its leaf of this tree in that member.
    explicit ColliderTree(btDbvtNode* ColliderProxy::* leaf = &ColliderProxy::leaf) : leaf_(leaf) {}

    void Add(ColliderProxy& proxy) {
        proxy.*leaf_ = tree_.insert(Volume(proxy.bounds), &proxy);
        ++addedSinceBalance_;
        Changed();
    }

    void Remove(ColliderProxy& proxy) {
        tree_.remove(std::exchange(proxy.*leaf_, nullptr));
        Changed();
    }

    void Update(const ColliderProxy& proxy) {
        btDbvtVolume volume = Volume(proxy.bounds);
        if (tree_.update(proxy.*leaf_, volume, kSlack)) Changed();
    }

    // A scene adds its colliders row by row, which leaves the tree lopsided. True if it was rebuilt.
    bool Balance() {
        if (addedSinceBalance_ < std::max(kFewestToBalance, tree_.m_leaves / 2)) return false;
        tree_.optimizeTopDown(kBottomUpBelow);
        addedSinceBalance_ = 0;
        Changed();
        return true;
    }

    // Visits the colliders whose bounds `reaches` accepts, depth first. It must accept any bounds around
    // those too.
    template <class Reaches, class Visit>
    void Search(const Reaches& reaches, const Visit& visit) const {
        if (!tree_.m_root) return;
        if (flat_.empty() && ++searchesSinceChange_ < tree_.m_leaves / kLeavesPerSearch)
            return Descend(*tree_.m_root, reaches, visit);
        if (flat_.empty()) {
            // A power of two, so that a few more colliders find room without a new copy.
            flat_.reserve(std::bit_ceil(2 * static_cast<std::size_t>(tree_.m_leaves)));
            Flatten(*tree_.m_root);
        }
        for (std::size_t i = 0; i < flat_.size();) {
            const Node& node = flat_[i];
            if (!reaches(node.bounds)) {
                i = node.after;
                continue;
            }
            if (node.proxy && reaches(node.proxy->bounds)) visit(*node.proxy);
            ++i;
        }
    }

    template <class Visit>
    void Within(const Bounds& region, const Visit& visit) const {
        Search([&](const Bounds& bounds) { return bounds.Intersects(region); }, visit);
    }

private:
    static constexpr float kSlack = 0.2f; // metres that a collider may move before the tree has to change
    static constexpr int kFewestToBalance = 64, kBottomUpBelow = 8;
    static constexpr int kLeavesPerSearch = 8;

    // The library's nodes lie all over memory, so searches go through a copy of the tree laid out flat,
    // depth first, as soon as the tree has stood still through a search for every few leaves, which pays
    // for the copy. Most colliders of the world keep still; bodies and triggers may move in every step.
    struct Node {
        Bounds bounds;
        std::uint32_t after;  // the index past this node and all under it
        ColliderProxy* proxy; // of a leaf
    };

    static btDbvtVolume Volume(const Bounds& bounds) {
        return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
    }

    void Changed() {
        flat_.clear();
        searchesSinceChange_ = 0;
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

    void Flatten(const btDbvtNode& node) const {
        const std::size_t at = flat_.size();
        flat_.push_back({{FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())},
                         0,
                         node.isinternal() ? nullptr : static_cast<ColliderProxy*>(node.data)});
        if (node.isinternal()) {
            Flatten(*node.childs[0]);
            Flatten(*node.childs[1]);
        }
        flat_[at].after = static_cast<std::uint32_t>(flat_.size());
    }

    btDbvtNode* ColliderProxy::* leaf_;
    btDbvt tree_;
    mutable std::vector<Node> flat_; // empty until it is needed
    mutable int searchesSinceChange_ = 0;
    int addedSinceBalance_ = 0;
};
