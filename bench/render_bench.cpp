// Drawing the UI model on a 540 x 960 screen of 60 labels and 40 images: the first
// frame (nothing cached), a frame with one image changed (cached text layouts and
// image surfaces, the whole picture drawn again), and a frame where nothing changed
// (collected and compared, nothing drawn).
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "platform/render/UiRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ShapeSprites.h"

namespace {

using namespace platform;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr int Labels = 60;
constexpr int Images = 40;

SceneObject& Box(Transform& parent, float x, float y, float w, float h) {
    auto& object = SceneObject::CreateUI("Box", &parent);
    auto& rect = *object.GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({w, h});
    return object;
}

// A screen of tiles, each an image with a title and a caption under it, as the
// hub's catalog shows them, removed again when the benchmark's call ends: the
// library calls each benchmark several times, and screens left over from earlier
// calls would be drawn too.
class TileScreen {
public:
    TileScreen();
    ~TileScreen() { SceneObject::DestroyImmediate(*canvas_); }
    TileScreen(const TileScreen&) = delete;
    TileScreen& operator=(const TileScreen&) = delete;

    Image& FirstImage() const { return *first_; }

private:
    SceneObject* canvas_ = nullptr;
    Image* first_ = nullptr;
};

TileScreen::TileScreen() {
    Screen::SetResolution(Width, Height);
    auto& canvas = SceneObject::CreateUI("Canvas");
    canvas_ = &canvas;
    canvas.AddComponent<Canvas>();
    const auto rounded = MakeRoundedRectSprite(16);
    for (int i = 0; i < Images; ++i) {
        const float x = 10.0f + static_cast<float>(i % 4) * 132.0f;
        const float y = 10.0f + static_cast<float>(i / 4) * 95.0f;
        auto& image = Box(canvas.GetTransform(), x, y + 40, 124, 50).AddComponent<Image>();
        if (i % 2 == 0) {
            image.SetSprite(rounded);
            image.SetType(Image::Type::Sliced);
        }
        image.SetColor(Color(0.2f + 0.015f * static_cast<float>(i), 0.4f, 0.8f, 1));
        if (!first_) first_ = &image;
    }
    for (int i = 0; i < Labels; ++i) {
        const float x = 10.0f + static_cast<float>(i % 4) * 132.0f;
        const float y = 10.0f + static_cast<float>(i / 4) * 63.0f;
        auto& label = Box(canvas.GetTransform(), x, y, 124, 36).AddComponent<Label>();
        label.SetText("Game number " + std::to_string(i) + (i % 3 == 0 ? ": a longer title that wraps" : ""));
        label.SetFontSize(i % 5 == 0 ? 18 : 13);
        label.SetColor(Color::White());
    }
}

struct Target {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Width, Height);
    cairo_t* cr = cairo_create(surface);
    ~Target() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

void BM_FirstFrame(benchmark::State& state) {
    const TileScreen screen;
    Target target;
    for (auto _ : state) {
        UiRenderer renderer;
        renderer.Update(Width, Height);
        renderer.Draw(target.cr);
        cairo_surface_flush(target.surface);
    }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

void BM_FrameWithOneImageChanged(benchmark::State& state) {
    const TileScreen screen;
    Image& image = screen.FirstImage();
    Target target;
    UiRenderer renderer;
    renderer.Update(Width, Height);
    renderer.Draw(target.cr);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        image.SetColor(flip ? Color::Red() : Color::Green());
        if (!renderer.Update(Width, Height)) state.SkipWithError("the change was not seen");
        renderer.Draw(target.cr);
        cairo_surface_flush(target.surface);
    }
}
BENCHMARK(BM_FrameWithOneImageChanged)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    const TileScreen screen;
    Target target;
    UiRenderer renderer;
    renderer.Update(Width, Height);
    renderer.Draw(target.cr);
    for (auto _ : state)
        if (renderer.Update(Width, Height)) state.SkipWithError("an unchanged frame asked for a draw");
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
