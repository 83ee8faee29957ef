#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace ZEB {

// An overlay that gives way to others.
class IOrderedView {
public:
    virtual ~IOrderedView() = default;
    virtual void OnVisibilityChanged(bool visible) = 0;
};

// One entry of the stack of views. It does not keep its view alive.
struct ViewNode {
    Ref<Tracked> owner;
    int order = 0;
    bool visible = false; // as last told to the view

    // Null once the view is gone.
    IOrderedView* value() const { return dynamic_cast<IOrderedView*>(owner.Get()); }
    // Whether the view was destroyed without leaving the stack; warns if so.
    bool IsLost() const;
};

// The one stack of views. Only those that share the highest order are visible, and none while a fullscreen
// ad is. A view is a component that implements IOrderedView.
class OrderedViewsManager {
public:
    // As an order: above all that is there.
    static constexpr int kOnTop = 0;

    static void AddView(Ref<Tracked> view, int order);
    // The view itself is told nothing.
    static void RemoveView(Ref<Tracked> view);
    static void Refresh();
    static void SetVisibility(bool visible);
    static void OnFullscreenAdVisibilityChanged(bool adVisible) { SetVisibility(!adVisible); }

    static bool IsVisibilityAny();
    static int GetNextOrder();
    // From the lowest to the top; of equal orders the later is higher.
    static const std::vector<ViewNode>& Nodes();
};

} // namespace ZEB
