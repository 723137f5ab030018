#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace platform {

class SceneObject;

// The strip a simulated banner ad draws: a bar of its size in screen pixels,
// placed by its top-left corner (y down from the top of the screen).
class SimulatedBannerStrip {
public:
    SimulatedBannerStrip(int width, int height);
    ~SimulatedBannerStrip();
    SimulatedBannerStrip(const SimulatedBannerStrip&) = delete;
    SimulatedBannerStrip& operator=(const SimulatedBannerStrip&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int X() const { return x_; }
    int Y() const { return y_; }

    void PlaceAt(int x, int y);
    // Aligns it to the screen: 0 left or top, 0.5 centre, 1 right or bottom.
    void Align(float horizontal, float vertical);
    void SetVisible(bool visible);
    bool Visible() const;

private:
    int width_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    Handle<SceneObject> root_;
    Handle<SceneObject> bar_;
};

}  // namespace platform
