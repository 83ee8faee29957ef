/*
 * Lays out trees of UI rectangles, paints them and finds what lies under a pointer. Arrange walks
 * down from a canvas's root and lists its nodes, parents before children; painting goes through
 * that list forwards and hit testing backwards, each after a fresh layout. Canvases on the screen
 * are painted in sorted order through the renderer's overlay, while one in the world is painted
 * into a mesh that is rebuilt when its picture changes.
 */
#include "engine/ui/canvas.h"

#include "engine/device/display.h"
#include "engine/render/renderer.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer_router.h"

namespace {

struct ScreenCanvases {
    ScreenCanvases() { Renderer::Overlay() += &PaintAll; }

    static void PaintAll(FlatDrawList& list) {
        for (Canvas* canvas : Canvas::OnScreen()) canvas->Paint(list);
    }

    // OnScreen refills this and returns a view of it, so a span from an earlier call must not be
    // used after a later one.
    std::vector<Canvas*> sorted;
};

// Calls `found` with what catches a pointer there, from the top down, until it says that it has enough.
template <class Found>
void VisitHits(Vec2 point, Found found) {
    const auto canvases = Canvas::OnScreen();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const auto nodes = (*canvas)->Arrange();
        for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
            const UiRect& rect = *node->rect;
            const bool hit = node->catchesPointer && node->clip.Contains(point) &&
                             rect.OnScreen().Contains(point) &&
                             rect.Local().Contains(rect.ScreenToLocal(point));
            if (hit && found(rect.object)) return;
        }
    }
}

bool SamePicture(const FlatDrawList& a, const FlatDrawList& b) {
    const auto sameCorner = [](const FlatDrawList::Corner& x, const FlatDrawList::Corner& y) {
        return x.position == y.position && x.uv == y.uv && x.color == y.color;
    };
    const auto sameBatch = [](const FlatDrawList::Batch& x, const FlatDrawList::Batch& y) {
        return x.texture == y.texture && x.indexCount == y.indexCount;
    };
    return a.indices == b.indices && std::ranges::equal(a.corners, b.corners, sameCorner) &&
           std::ranges::equal(a.batches, b.batches, sameBatch);
}

} // namespace

void Canvas::OnInit() {
    Global<ScreenCanvases>();
    Global<PointerRouter>();
    object->GetOrAdd<UiRect>();
}

std::span<Canvas* const> Canvas::OnScreen() {
    auto& sorted = Global<ScreenCanvases>().sorted;
    sorted = AllRunning();
    std::erase_if(sorted, [](const Canvas* canvas) { return canvas->inWorld_; });
    std::ranges::sort(sorted, {},
                      [](const Canvas* canvas) { return std::pair(canvas->order, canvas->GetHandle()); });
    return sorted;
}

Ref<Object> Canvas::HitTest(Vec2 point) {
    Ref<Object> top;
    VisitHits(point, [&](Ref<Object> hit) { return bool(top = hit); });
    return top;
}

std::vector<Ref<Object>> Canvas::HitTestAll(Vec2 point) {
    std::vector<Ref<Object>> all;
    VisitHits(point, [&](Ref<Object> hit) {
        all.push_back(hit);
        return false;
    });
    return all;
}

std::span<const Canvas::Node> Canvas::Arrange() {
    UiRect& root = *object->Get<UiRect>();
    const Vec2 screen = Display::Get().size;
    // The smaller ratio keeps the whole reference area on the screen. With a screen of 2560x1080
    // and a reference of 1920x1080, the scale is min(1.33, 1) = 1, and the root becomes 2560 units
    // wide.
    scale_ = inWorld_ ? 1 : std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
    const Vec2 half = (inWorld_ ? root.size : screen / scale_) / 2.f;
    root.local_ = {-half, half};
    root.onScreen_ = inWorld_ ? root.local_ : Display::Get().Area();
    // Scales, then moves the root's middle to the centre of its area. It must be set before Visit,
    // which places the children from it.
    root.toScreen_ = glm::mat3(Vec3(scale_, 0, 0), Vec3(0, scale_, 0), Vec3(root.onScreen_.Center(), 1));

    nodes_.clear();
    Visit(root, {.clip = inWorld_ ? Rect{Vec2(-1e6f), Vec2(1e6f)} : root.onScreen_, .alpha = 1}, true);
    return nodes_;
}

// node is a copy, so changes to alpha and clip reach the children but not the siblings. Alphas
// multiply, 0.5 within 0.5 giving 0.25, and once a group stops blocking the pointer, nothing below
// it can block again.
void Canvas::Visit(UiRect& rect, Node node, bool blocks) {
    bool catches = false, clips = false;
    for (const Ref<UiElement>& element : rect.elements_) {
        if (!element || !element->Running()) continue;
        if (const auto* group = dynamic_cast<const CanvasGroup*>(element.Get())) {
            node.alpha *= group->alpha;
            blocks &= group->blocksPointer;
        }
        catches |= element->CatchesPointer();
        clips |= element->ClipsChildren();
    }
    // A transparent subtree that still blocks the pointer is kept for hit tests; Paint skips its
    // nodes.
    if (node.alpha <= 0 && !blocks) return;
    node.rect = rect;
    node.catchesPointer = catches && blocks;
    nodes_.push_back(node);

    // Narrowed only after the node is stored, so an element clips its children and not itself.
    if (clips) node.clip = node.clip.Intersection(rect.onScreen_);
    for (const Ref<UiElement>& element : rect.elements_) {
        if (element && element->Running()) element->ArrangeChildren();
    }
    for (const Ref<Object>& child : rect.object->Children()) {
        // An active child without a UiRect ends its branch too: what lies below it is not visited.
        const Ref<UiRect> inner = child->ActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (!inner) continue;
        inner->Place(rect.local_, rect.toScreen_);
        Visit(*inner, node, blocks);
    }
}

void Canvas::Paint(FlatDrawList& list) {
    for (const Node& node : Arrange()) {
        if (node.alpha <= 0 || node.clip.Empty()) continue;
        Painter painter(list, *node.rect, node.clip, node.alpha, scale_, inWorld_);
        for (const Ref<UiElement>& element : node.rect->elements_) {
            if (element && element->Running()) element->Paint(painter);
        }
    }
}

void WorldCanvas::OnInit() {
    canvas_ = object->GetOrAdd<Canvas>();
    // Keeps the canvas out of OnScreen, and so out of the overlay and the hit tests.
    canvas_->inWorld_ = true;
}

void WorldCanvas::Collect(const Viewpoint& view, std::vector<DrawItem>& items) {
    // The picture faces against Forward(), so a negative product means that it is seen from
    // behind. With a drawDistance of 20 and a detail of 0.5, it is gone beyond 10.
    const Vec3 way = object->Position() - view.eye.position;
    if (glm::length(way) > drawDistance * view.detail || glm::dot(way, object->Forward()) < 0 ||
        !canvas_->Running())
        return;
    list_.Clear();
    canvas_->Paint(list_);
    list_.Seal();
    if (list_.batches.empty()) return;
    // A changed mesh is sent to the graphics card again, so it changes only with what it shows.
    if (!SamePicture(list_, built_)) {
        BuildMesh();
        built_ = list_;
    }
    for (const MaterialPtr& material : materials_) material->onTop = onTop;
    items.push_back(
        {&mesh_, materials_, object->WorldMatrix(), mesh_->LocalBounds().Transformed(object->WorldMatrix())});
}

void WorldCanvas::BuildMesh() {
    Geometry& geometry = mesh_->Edit();
    geometry.Clear();
    for (const FlatDrawList::Corner& corner : list_.corners)
        geometry.vertices.push_back(
            {{corner.position * metresPerUnit, 0}, -kForward, corner.uv, corner.color});

    auto index = list_.indices.begin();
    for (std::size_t i = 0; i < list_.batches.size(); ++i) {
        // Materials are kept from build to build, and a section is added only along with one, so
        // section i goes with material i.
        if (i == materials_.size()) {
            materials_.push_back(MakeMaterial({.lit = false, .seeThrough = true, .twoSided = true}));
            geometry.sections.emplace_back();
        }
        materials_[i]->texture = list_.batches[i].texture;
        // Batches take consecutive stretches of the index list: counts of 6 and 12 give entries 0
        // to 5 and 6 to 17.
        geometry.sections[i].assign(index, index + list_.batches[i].indexCount);
        index += list_.batches[i].indexCount;
    }
}
