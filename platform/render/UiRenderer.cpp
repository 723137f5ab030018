#include "platform/render/UiRenderer.h"

#include <cairo.h>

#include "platform/render/ImagePainter.h"
#include "platform/render/PangoText.h"
#include "platform/render/TextPainter.h"

namespace platform {

struct UiRenderer::Caches {
    ImagePainter images;
    TextPainter texts;
};

UiRenderer::UiRenderer() : caches_(std::make_unique<Caches>()) { InstallPangoTextMeasure(); }

UiRenderer::~UiRenderer() = default;

void UiRenderer::SetClearColor(const Color& color) {
    if (clearColor_ == color) return;
    clearColor_ = color;
    dirty_ = true;
}

bool UiRenderer::Update(int width, int height) {
    DisplayList next = CollectDisplayList(width, height);
    if (next != current_) {
        current_ = std::move(next);
        dirty_ = true;
    }
    return dirty_;
}

void UiRenderer::Draw(cairo_t* cr) {
    ++drawCount_;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, clearColor_.r, clearColor_.g, clearColor_.b, clearColor_.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (const DrawItem& item : current_.items) {
        cairo_save(cr);
        if (item.clip >= 0) {
            const Rect& clip = current_.clips[static_cast<std::size_t>(item.clip)];
            cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
            cairo_clip(cr);
        }
        const auto& m = item.matrix;
        cairo_matrix_t matrix{m[0], m[1], m[2], m[3], m[4], m[5]};
        cairo_transform(cr, &matrix);
        if (item.kind == DrawItem::Kind::Text)
            caches_->texts.Paint(cr, item);
        else
            caches_->images.Paint(cr, item);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    caches_->images.Sweep();
    caches_->texts.Sweep();
    dirty_ = false;
}

bool UiRenderer::RenderToPng(const std::filesystem::path& path, int width, int height) {
    Update(width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    Draw(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

}  // namespace platform
