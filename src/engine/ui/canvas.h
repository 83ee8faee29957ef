#pragma once

#include "engine/graphics/flat_draw_list.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

// Fades, and switches off, all the interface on its object and under it.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

// Cuts off what is under it at the edge of its rectangle.
class Mask final : public UiElement {
    bool ClipsChildren() const override { return true; }
};

// The root of a tree of interface: over the whole screen, or, with a WorldCanvas beside it, in the world.
// Nothing is laid out until it is drawn or touched.
class Canvas final : public Enrolled<Canvas> {
public:
    // A rectangle as an arrangement left it.
    struct Node {
        Ref<UiRect> rect;
        Rect clip;
        float alpha;
        bool catchesPointer;
    };

    int order = 0; // Higher is drawn later, and touched first.
    // It is scaled until this just fits the screen, so there is always at least this much room.
    Vec2 referenceSize{1280, 720};

    // Those on the screen, from the bottom to the top.
    static std::span<Canvas* const> OnScreen();
    // The topmost object that catches a pointer at that point of the screen.
    static Ref<Object> HitTest(Vec2 point);
    static std::vector<Ref<Object>> HitTestAll(Vec2 point);

    // Lays everything out, and lists what is active in the order of drawing.
    std::span<const Node> Arrange();
    void Paint(FlatDrawList& list);

private:
    friend class WorldCanvas;

    void OnInit() override;
    void Visit(UiRect& rect, Node node, bool blocks);

    std::vector<Node> nodes_;
    float scale_ = 1;
    bool inWorld_ = false;
};

// Shows the canvas on its object in the world, at the size of its UiRect, to be read along the object's
// forward.
class WorldCanvas final : public Drawable {
public:
    float metresPerUnit = 0.01f;
    float drawDistance = 80;
    bool onTop = false;

    void Collect(const Viewpoint& view, std::vector<DrawItem>& items) override;

private:
    void OnInit() override;
    void BuildMesh();

    Ref<Canvas> canvas_;
    FlatDrawList list_, built_; // what is painted now, and what the mesh shows
    MeshPtr mesh_ = std::make_shared<Mesh>();
    std::vector<MaterialPtr> materials_;
};
