#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/RectTransform.h"

namespace platform {

namespace {

int CeilDiv(int count, int per) {
    return per <= 0 ? count : count / per + (count % per > 0 ? 1 : 0);
}

// How many cells of `cell` with `spacing` fit in `space`; unlimited for a non-positive pitch.
int CellsThatFit(float space, float cell, float spacing) {
    if (cell + spacing <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space + spacing + 0.001f) / (cell + spacing))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = static_cast<float>(Padding().Horizontal());
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x,
        -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = SelfRect().Rect().width - static_cast<float>(Padding().Horizontal());
        minRows = CeilDiv(count, CellsThatFit(width, cellSize_.x, spacing_.x));
    }
    const float space = static_cast<float>(Padding().Vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // The horizontal pass only sizes the cells; the vertical one places them.
        for (RectTransform* child : children) {
            child->SetAnchorMin(Vector2::Up());
            child->SetAnchorMax(Vector2::Up());
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    if (count == 0) return;
    const Vector2 size = SelfRect().Rect().Size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) cellsY = CeilDiv(count, cellsX);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) cellsX = CeilDiv(count, cellsY);
    } else {
        cellsX = CellsThatFit(size.x - static_cast<float>(Padding().Horizontal()), cellSize_.x,
                              spacing_.x);
        cellsY = CellsThatFit(size.y - static_cast<float>(Padding().Vertical()), cellSize_.y,
                              spacing_.y);
    }
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(cellsY, 1, CeilDiv(count, perMainAxis));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cellsX, 1, CeilDiv(count, perMainAxis));
    }
    const Vector2 required(
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[i], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(*children[i], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace platform
