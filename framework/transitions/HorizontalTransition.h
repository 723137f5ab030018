#pragma once

#include <memory>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/WindowSettings.h"
#include "platform/scene/RectTransform.h"

namespace framework {

// Slides a window in from the right and out to the left over MoveDuration.
class HorizontalTransition : public IWindowTransition {
public:
    explicit HorizontalTransition(std::shared_ptr<WindowSettings> settings);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

protected:
    // Where an opening window starts and where a closing one ends.
    virtual float GetStartedPointX(const platform::RectTransform& rectangle) const;
    virtual float GetEndPointX(const platform::RectTransform& rectangle) const;

    std::shared_ptr<WindowSettings> _settings;
    float _width;
    float _height;
};

}  // namespace framework
