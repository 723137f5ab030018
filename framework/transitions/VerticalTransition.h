#pragma once

#include <memory>

#include "framework/windows/IWindowTransition.h"
#include "framework/windows/WindowSettings.h"
#include "platform/scene/RectTransform.h"

namespace framework {

// Slides a window in from above and out downwards over MoveDuration.
class VerticalTransition : public IWindowTransition {
public:
    explicit VerticalTransition(std::shared_ptr<WindowSettings> settings);

    platform::Task<> Open(WindowData<IMediator> windowData) override;
    platform::Task<> Close(WindowData<IMediator> windowData) override;

protected:
    // Where an opening window starts and where a closing one ends.
    virtual float GetStartedPointY(const platform::RectTransform& rectangle) const;
    virtual float GetEndPointY(const platform::RectTransform& rectangle) const;

    std::shared_ptr<WindowSettings> _settings;
    float _width;
    float _height;
};

}  // namespace framework
