#pragma once

#include "engine/text/text_layout.h"
#include "engine/ui/ui_rect.h"

// Lines its children up in a row from the left, or a column from the top. Along the line each gets the size
// it wants, and its share of what is left; across it, its own size if it has one, else all the room.
class Stack final : public UiElement {
public:
    enum Axis { kRow, kColumn };

    explicit Stack(Axis along = kColumn, float gap = 0, Vec2 inset = {})
        : axis(along), spacing(gap), padding(inset) {}

    Axis axis;
    float spacing;
    Vec2 padding;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool equalSizes = false; // The children share the line evenly, whatever they want.

    Vec2 Preferred(float width) override;

private:
    struct Cell {
        UiRect* rect;
        Vec2 size;
    };

    void ArrangeChildren() override;
    void MeasureCells(float width);
    void ShareOut(float length);
    float CellsLength() const;

    std::vector<Cell> cells_;
};

// Lays its children out in cells of one size, row by row from the upper left, as many to a row as fit.
class Grid final : public UiElement {
public:
    explicit Grid(Vec2 cell = {100, 100}, Vec2 gap = {}) : cellSize(cell), spacing(gap) {}

    Vec2 cellSize, spacing;

    Vec2 Preferred(float width) override;

private:
    void ArrangeChildren() override;
    int Columns(float width, int count) const;
};
