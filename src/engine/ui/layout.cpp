/*
 * Places children in a line or a grid. Preferred() tells a parent how much room is wanted, and
 * ArrangeChildren() assigns the rectangles once the room is known. Both pass over the same
 * children, and a Stack measures its cells afresh each time, since they depend on the width.
 */
#include "engine/ui/layout.h"

namespace {

// A width without limit, for asking a row's children what they would like.
constexpr float kUnknown = std::numeric_limits<float>::infinity();

// The index counts only the children laid out, so hidden or ignored ones leave no gap.
template <class Visit>
int ForEachLaidOut(const Object& parent, Visit visit) {
    int count = 0;
    for (const Ref<Object>& child : parent.Children()) {
        const Ref<UiRect> rect = child->ActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (rect && !rect->ignoreLayout) visit(*rect, count++);
    }
    return count;
}

} // namespace

void Stack::MeasureCells(float width) {
    cells_.clear();
    ForEachLaidOut(*object, [&](UiRect& rect, int) {
        cells_.push_back({&rect, rect.Wanted(axis == kColumn ? width : kUnknown)});
    });
    if (axis == kColumn || width == kUnknown) return;
    // In a row, a text that is given less width than it wanted needs more lines.
    ShareOut(width);
    for (Cell& cell : cells_) cell.size.y = cell.rect->Wanted(cell.size.x).y;
}

float Stack::CellsLength() const {
    // Starts one gap short, as each cell adds one: three cells of 10 with a spacing of 2 make 34.
    float length = cells_.empty() ? 0 : -spacing;
    for (const Cell& cell : cells_) length += cell.size[axis] + spacing;
    return length;
}

// Cells with a share give up their wanted length first. Of 100 without spacing, a fixed cell of 40
// leaves 60, which shares of 1 and 2 split into 20 and 40.
void Stack::ShareOut(float length) {
    const auto shareOf = [this](const Cell& cell) { return equalSizes ? 1 : cell.rect->grow; };
    float shares = 0;
    for (Cell& cell : cells_) {
        if (shareOf(cell) > 0) cell.size[axis] = 0;
        shares += shareOf(cell);
    }
    const float spare = std::max(length - CellsLength(), 0.f);
    for (Cell& cell : cells_) {
        if (shareOf(cell) > 0) cell.size[axis] = spare * shareOf(cell) / shares;
    }
}

Vec2 Stack::Preferred(float width) {
    MeasureCells(width - 2 * padding.x);
    Vec2 size;
    for (const Cell& cell : cells_) size = glm::max(size, cell.size);
    size[axis] = CellsLength();
    return size + 2.f * padding;
}

void Stack::ArrangeChildren() {
    const Rect room{Box().Local().min + padding, Box().Local().max - padding};
    MeasureCells(room.Size().x);
    if (axis == kColumn) ShareOut(room.Size().y);

    const int across = 1 - axis;
    const Vec2 align = PointOf(alignment);
    const float length = CellsLength();
    // Upwards is positive, so a column's pen starts at the top of the block and moves down.
    float pen = room.min[axis] + (room.Size()[axis] - length) * align[axis] + (axis == kColumn ? length : 0);
    for (auto& [rect, size] : cells_) {
        if (rect->size[across] <= 0) size[across] = room.Size()[across];
        Vec2 corner;
        corner[across] = room.min[across] + (room.Size()[across] - size[across]) * align[across];
        corner[axis] = axis == kColumn ? pen - size.y : pen;
        rect->Assign({corner, corner + size});
        pen += axis == kColumn ? -(size.y + spacing) : size.x + spacing;
    }
}

int Grid::Columns(float width, int count) const {
    // One more gap is added to the width because the last column has none after it: 320 with cells
    // of 100 and gaps of 10 gives 3. The cap by the count also handles an endless width, and at
    // least 1 keeps the divisions by it valid.
    return std::max(
        static_cast<int>(std::min((width + spacing.x) / (cellSize.x + spacing.x), static_cast<float>(count))),
        1);
}

Vec2 Grid::Preferred(float width) {
    const int count = ForEachLaidOut(*object, [](UiRect&, int) {}), columns = Columns(width, count);
    // Rows are rounded up, so 7 children in 3 columns take 3.
    return glm::max(Vec2(columns, (count + columns - 1) / columns) * (cellSize + spacing) - spacing, Vec2(0));
}

void Grid::ArrangeChildren() {
    const Rect& room = Box().Local();
    const int columns = Columns(room.Size().x, static_cast<int>(object->Children().size()));
    ForEachLaidOut(*object, [&](UiRect& rect, int index) {
        const Vec2 corner = Vec2(room.min.x, room.max.y - cellSize.y) +
                            Vec2(index % columns, -(index / columns)) * (cellSize + spacing);
        rect.Assign({corner, corner + cellSize});
    });
}
