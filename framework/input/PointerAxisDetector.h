#pragma once

#include <functional>
#include <optional>

#include "framework/input/IAxisDetector.h"
#include "framework/input/InputEventHandler.h"
#include "platform/core/IDisposable.h"
#include "platform/scene/Handle.h"
#include "platform/core/Math.h"

namespace framework {

// What the drag axes over an InputEventHandler share: the handler's events,
// heard from construction until Dispose, and the start and end of the drag.
class PointerAxisDetector : public IAxisDetector, public platform::IDisposable {
public:
    // The size of the area over which a drag is measured, read at each axis read.
    using LimitCallback = std::function<platform::Vector2()>;

    ~PointerAxisDetector() override;
    PointerAxisDetector(const PointerAxisDetector&) = delete;
    PointerAxisDetector& operator=(const PointerAxisDetector&) = delete;

    // The end differs from the start by at least 0.00001.
    bool HasAxisInput() override;
    void Dispose() override;

protected:
    // ArgumentNullException for an empty callback.
    PointerAxisDetector(InputEventHandler& eventHandler, LimitCallback getLimit);

    virtual void OnPointerDown(platform::PointerEventData& data) = 0;
    virtual void OnDrag(platform::PointerEventData& data) = 0;
    virtual void OnPointerUp(platform::PointerEventData& data) = 0;

    platform::Handle<InputEventHandler> _eventHandler;
    LimitCallback _getLimit;
    platform::Vector2 _start;
    platform::Vector2 _end;

private:
    std::optional<platform::Subscription> _down;
    std::optional<platform::Subscription> _drag;
    std::optional<platform::Subscription> _up;
};

}  // namespace framework
