#pragma once

#include <cstdint>
#include <memory>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/WindowSettings.h"
#include "platform/scene/RectTransform.h"

namespace framework {

// The axis a slide moves a window along.
enum class SlideAxis : std::uint8_t { X, Y };

// Slides a window along one axis over MoveDuration: an opening window jumps to its
// started point and moves to the rest position, a closing one moves from where it
// is to its end point. The slide transitions differ only in axis and points.
class SlideTransition : public IWindowTransition {
public:
    platform::Task<> Open(WindowData<IMediator> windowData) final;
    platform::Task<> Close(WindowData<IMediator> windowData) final;

protected:
    SlideTransition(std::shared_ptr<WindowSettings> settings, SlideAxis axis);

    // The rest position on the axis moved by the rectangle's extent on it, times `side` (1 or -1).
    float PointBeside(const platform::RectTransform& rectangle, float side) const;

    std::shared_ptr<WindowSettings> _settings;
    float _width;
    float _height;

private:
    virtual float StartedPoint(const platform::RectTransform& rectangle) const = 0;
    virtual float EndPoint(const platform::RectTransform& rectangle) const = 0;

    const SlideAxis _axis;
};

}  // namespace framework
