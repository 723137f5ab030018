#pragma once

namespace platform {

// Supplies the sizes a layout asks of an object; the calculate steps run bottom
// up, horizontal first, before the sizes are read.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    // Negative: no opinion, the next element of the object answers.
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    virtual int LayoutPriority() const = 0;
};

// Sets rectangles; the set steps run top down, horizontal first.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// Drives its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// Drives its own rectangle.
class ILayoutSelfController : public ILayoutController {};

// An object that its parent's layout group leaves out when this says so.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace platform
