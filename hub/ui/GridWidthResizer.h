#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "platform/scene/RectTransform.h"

namespace hub {

// Gives a grid the width it has on the design screen, scaled by the screen's
// width; once, when the view starts.
class GridWidthResizer : public platform::Component {
public:
    struct Resolution {
        int x = 1920;
        int y = 1080;
    };

    platform::Handle<platform::RectTransform> _selfRect;
    // The design's screen; its second component is the width the grid was laid out on.
    Resolution _baseResolution;
    float _width = 900;

    void UpdateSize();

protected:
    void Start() override { UpdateSize(); }
};

}  // namespace hub
