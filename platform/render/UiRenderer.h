#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/render/DisplayList.h"
#include "platform/core/Math.h"

typedef struct _cairo cairo_t;

namespace platform {

// Draws the UI model with Cairo and Pango into any Cairo context: the window's
// drawing area or an offscreen image. Update collects the picture once a frame;
// when it is the picture drawn last, there is nothing to draw. Text layouts and
// image surfaces are kept per element and rebuilt only when what they show
// changes; those of elements no longer shown are dropped after a draw.
class UiRenderer {
public:
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // The colour under everything; opaque black unless set.
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(const Color& color);

    // Collects what the model shows on a screen of this size. True when that
    // has not been drawn yet.
    bool Update(int width, int height);
    bool NeedsDraw() const { return dirty_; }
    const DisplayList& Current() const { return current_; }

    // Draws the collected picture: the clear colour, then every item.
    void Draw(cairo_t* cr);
    // How many times Draw ran.
    std::uint64_t DrawCount() const { return drawCount_; }

    // Collects and draws the model on a new image of this size and writes it as
    // PNG; false (with nothing written) when the file cannot be written.
    bool RenderToPng(const std::filesystem::path& path, int width, int height);

private:
    struct Caches;

    std::unique_ptr<Caches> caches_;
    DisplayList current_;
    bool dirty_ = true;
    Color clearColor_ = Color::Black();
    std::uint64_t drawCount_ = 0;
};

}  // namespace platform
