#pragma once

#include <optional>

#include "engine/scene/object.h"

class Painter;
class UiRect;

// A piece of interface on an object with a UiRect, which it adds if need be.
class UiElement : public Component {
public:
    int ExecutionOrder() const override { return kEngineOrder; }
    UiRect& Box() const;

    // The size that its content asks for when it is `width` wide (infinite when that is not known).
    virtual Vec2 Preferred(float /*width*/) { return {}; }
    // Gives children their place with UiRect::Assign.
    virtual void ArrangeChildren() {}
    virtual void Paint(Painter& /*painter*/) {}
    virtual bool CatchesPointer() const { return false; }
    virtual bool ClipsChildren() const { return false; }

    void OnInit() override;

private:
    mutable Ref<UiRect> box_;
};

// An object's rectangle on a canvas, placed against its parent's. The object's own scale and turn apply
// around the pivot; its position plays no part.
class UiRect final : public Component {
public:
    // Fractions of the parent. Where the two differ, the rectangle stretches with it.
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position; // of the pivot, from its place between the anchors
    Vec2 size;     // beyond the anchors'

    // Along an axis that does not stretch, a size of 0 asks for that of the content.
    // In a Stack: the share of the spare room that it takes, and whether it keeps to its anchors instead.
    float grow = 0;
    bool ignoreLayout = false;

    // Fills the parent, less a margin.
    UiRect& Stretch(Vec2 margin = {});
    // Puts its own point `at` on the same point of the parent, moved by `offset`.
    UiRect& Pin(Vec2 at, Vec2 offset = {});

    // As of the canvas's last arrangement: around the pivot, before scale and turn; and on the screen.
    const Rect& Local() const { return local_; }
    const Rect& OnScreen() const { return onScreen_; }
    Vec2 ScreenToLocal(Vec2 point) const { return glm::inverse(toScreen_) * Vec3(point, 1); }
    float PixelsPerUnit() const { return glm::length(Vec2(toScreen_[0])); }

    // `size`, with the content's where that is asked for.
    Vec2 Wanted(float width) const;
    // For a parent's layout: its place in the parent's Local(), for this arrangement.
    void Assign(const Rect& place) { assigned_ = place; }

    int ExecutionOrder() const override { return kEngineOrder; }

private:
    friend class Canvas;
    friend class Painter;
    friend class UiElement;

    void Place(const Rect& parent, const glm::mat3& parentToScreen);

    std::vector<Ref<UiElement>> elements_;
    std::optional<Rect> assigned_;
    Rect local_, onScreen_;
    glm::mat3 toScreen_;
};
