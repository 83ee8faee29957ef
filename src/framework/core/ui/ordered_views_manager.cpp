/*
 * Keeps the views sorted by order and tells each one when it has to appear or give way. AddView
 * and RemoveView change the list and then call Refresh, which compares what each view was last
 * told with what ShouldShow says now. Views may add or remove others while they are being told, so
 * no reference into the list is used after such a call. A fullscreen ad hides all of them through
 * the shared visible flag.
 */
#include "framework/core/ui/ordered_views_manager.h"

#include <algorithm>

#include "engine/core/globals.h"
#include "engine/core/strings.h"
#include "framework/core/ads/ads_interop.h"

namespace ZEB {
namespace {

struct ViewStack {
    ViewStack() {
        AdsInterop::OnFullscreenAdVisibilityChanged() +=
            &OrderedViewsManager::OnFullscreenAdVisibilityChanged;
    }

    auto Find(Ref<Tracked> view) { return std::ranges::find(nodes, view, &ViewNode::owner); }
    void Erase(Ref<Tracked> view) {
        std::erase_if(nodes,
                      [view](const ViewNode& node) { return node.owner.GetHandle() == view.GetHandle(); });
    }
    void DropLost() {
        std::erase_if(nodes, [](const ViewNode& node) { return node.IsLost(); });
    }
    // The node must be in the list, which keeps back() valid. Of the orders 1, 3, 3, both views
    // with 3 are shown.
    bool ShouldShow(const ViewNode& node) const { return visible && node.order == nodes.back().order; }

    // The view may change the stack as it is told. One that fails is dropped.
    void Tell(ViewNode& node, bool show) {
        // Set before the call, so that a Refresh started by the view does not tell it the same
        // again. The copy is needed because the call may move or erase the node.
        node.visible = show;
        const ViewNode told = node;
        if (!Utils::Attempt("Ordered View", [&] { told.value()->OnVisibilityChanged(show); }))
            Erase(told.owner);
    }

    std::vector<ViewNode> nodes;
    bool visible = true;
};

ViewStack& Stack() { return Global<ViewStack>(); }

} // namespace

bool ViewNode::IsLost() const {
    if (owner) return false;
    Log::Warning(
        "Ordered Views: The view with order {} was removed from memory before `this.RemoveView()` was "
        "called.\n"
        "Please check if you forgot to call `this.RemoveView()` in the view's life cycle.",
        order);
    return true;
}

void OrderedViewsManager::AddView(Ref<Tracked> view, int order) {
    // Refuses a null view and also a component that does not implement IOrderedView.
    if (!dynamic_cast<IOrderedView*>(view.Get())) return Log::Error("Ordered Views: You trying add is NULL");
    ViewStack& stack = Stack();
    stack.DropLost();

    const auto held = stack.Find(view);
    // A view that already has the wanted order keeps its place. With A at 1 and B at 2, putting B
    // on top changes nothing, while A moves to 3.
    if (held == stack.nodes.end() || held->order != (order == kOnTop ? stack.nodes.back().order : order)) {
        stack.Erase(view);
        if (order == kOnTop) order = GetNextOrder();
        const auto added = stack.nodes.insert(
            std::ranges::upper_bound(stack.nodes, order, {}, &ViewNode::order), {view, order});
        // A new node counts as hidden, so Refresh would find nothing to tell a view added below
        // the top; it is told here.
        if (const ViewNode& top = stack.nodes.back(); order < top.order) {
            const Tracked& topView = *top.owner;
            Log::Info(
                "Ordered Views: You added new View with low order and call hide.\nYour order: {} < top "
                "order: {} of {}",
                order, top.order, FullTypeName(typeid(topView)));
            stack.Tell(*added, false);
        }
    }
    Refresh();
}

void OrderedViewsManager::RemoveView(Ref<Tracked> view) {
    if (!view) return Log::Error("Ordered Views: You trying remove is NULL view");
    Stack().Erase(view);
    Refresh();
}

void OrderedViewsManager::Refresh() {
    ViewStack& stack = Stack();
    while (true) {
        stack.DropLost();
        // The search starts afresh after each call, since the list may have changed. Going from
        // the top, it shows a new top view before it hides the one beneath.
        const auto stale = std::find_if(stack.nodes.rbegin(), stack.nodes.rend(), [&](const ViewNode& node) {
            return node.visible != stack.ShouldShow(node);
        });
        if (stale == stack.nodes.rend()) return;
        stack.Tell(*stale, !stale->visible);
    }
}

void OrderedViewsManager::SetVisibility(bool visible) {
    if (std::exchange(Stack().visible, visible) != visible) Refresh();
}

bool OrderedViewsManager::IsVisibilityAny() { return Stack().visible && !Nodes().empty(); }
// An empty stack gives 1, which differs from kOnTop; above a lone view of order -100 the next is
// -99.
int OrderedViewsManager::GetNextOrder() { return Nodes().empty() ? 1 : Nodes().back().order + 1; }
const std::vector<ViewNode>& OrderedViewsManager::Nodes() { return Stack().nodes; }

} // namespace ZEB
