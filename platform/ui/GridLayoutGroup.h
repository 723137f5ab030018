#pragma once

#include <cstdint>

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a grid of equal cells, filled along the start axis from the start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner : std::uint8_t {
        UpperLeft = 0,
        UpperRight = 1,
        LowerLeft = 2,
        LowerRight = 3
    };
    enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::uint8_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetProperty(startCorner_, corner); }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetProperty(startAxis_, axis); }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { SetProperty(cellSize_, size); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { SetProperty(spacing_, spacing); }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetProperty(constraint_, constraint); }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { SetProperty(constraintCount_, count < 1 ? 1 : count); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
