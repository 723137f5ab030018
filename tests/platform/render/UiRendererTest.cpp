#include "platform/render/UiRenderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

#include "platform/render/Screenshot.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiPass.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShapeSprites.h"
#include "platform/ui/Texture2D.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"
#include "tests/support/TempDir.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace uirenderertest {

constexpr int Size = 200;

// A 200 x 200 screen with one canvas; pixels are read with y counted from the
// bottom, as the UI model places things.
class UiRendererTest : public ::testing::Test {
protected:
    UiRendererTest() {
        Screen::SetResolution(Size, Size);
        canvas = &MakeCanvas();
    }

    Image& Filled(const std::string& name, const Rect& rect, const Color& colour, Transform* parent = nullptr) {
        auto& image = Box(name, parent ? *parent : canvas->GetTransform(), rect).AddComponent<Image>();
        image.SetColor(colour);
        return image;
    }

    Label& Text(const std::string& name, const Rect& rect, std::string text, int size = 16) {
        auto& label = Box(name, *canvas, rect).AddComponent<Label>();
        label.SetText(std::move(text));
        label.SetFontSize(size);
        label.SetColor(Color::White());
        return label;
    }

    void Shoot() { shot = RenderScreenshot(Size, Size); }
    // The pixel at a screen point (origin at the bottom left).
    Color32 At(int x, int y) const { return shot.Pixel(x, Size - 1 - y); }
    // How many pixels of the screen rectangle are not the background.
    int Inked(const Rect& rect) const {
        int count = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.YMax()); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.XMax()); ++x)
                if (At(x, y) != Color32(0, 0, 0, 255)) ++count;
        return count;
    }

    testsupport::SceneScope scope;
    Canvas* canvas = nullptr;
    Screenshot shot;
};

TEST_F(UiRendererTest, DrawsImagesWhereTheirRectanglesAreInSiblingOrder) {
    Filled("Red", {20, 20, 100, 100}, Color::Red());
    Filled("Blue", {80, 80, 100, 100}, Color::Blue());
    Shoot();
    EXPECT_EQ(At(50, 50), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(100, 100), Color32(0, 0, 255, 255));  // the later sibling on top
    EXPECT_EQ(At(150, 150), Color32(0, 0, 255, 255));
    EXPECT_EQ(At(10, 10), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(150, 50), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(19, 50), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(20, 50), Color32(255, 0, 0, 255));
}

TEST_F(UiRendererTest, CanvasGroupAlphaMultipliesDownTheTree) {
    auto& outer = Box("Outer", *canvas, {0, 0, 200, 200});
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Box("Inner", outer.GetTransform(), {0, 0, 100, 200});
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    Filled("Quarter", {0, 0, 100, 100}, Color::White(), &inner.GetTransform());
    Filled("Half", {100, 0, 100, 100}, Color::White(), &outer.GetTransform());
    auto& lone = Box("Lone", outer.GetTransform(), {0, 100, 100, 100});
    lone.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Filled("Whole", {0, 0, 100, 100}, Color::White(), &lone.GetTransform());
    Shoot();
    EXPECT_NEAR(At(50, 50).r, 64, 2);
    EXPECT_NEAR(At(150, 50).r, 128, 2);
    EXPECT_EQ(At(50, 150).r, 255);
}

TEST_F(UiRendererTest, AScrollViewportClipsItsContent) {
    auto& view = Box("View", *canvas, {50, 50, 100, 100});
    auto& scroll = view.AddComponent<ScrollRect>();
    auto& content = Box("Content", view.GetTransform(), {-40, -40, 400, 400});
    scroll.SetContent(content.GetRectTransform());
    Filled("Page", {0, 0, 400, 400}, Color::Green(), &content.GetTransform());
    Shoot();
    EXPECT_EQ(At(60, 60), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(149, 149), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(40, 60), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(160, 160), Color32(0, 0, 0, 255));
    EXPECT_EQ(At(100, 155), Color32(0, 0, 0, 255));
}

TEST_F(UiRendererTest, FilledImagesShowTheirAmount) {
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector2 shown;
        Vector2 hidden;
    };
    const std::vector<Case> cases{
        {Image::FillMethod::Horizontal, 0, {40, 100}, {160, 100}},
        {Image::FillMethod::Horizontal, 1, {160, 100}, {40, 100}},
        {Image::FillMethod::Vertical, 0, {100, 40}, {100, 160}},
        {Image::FillMethod::Vertical, 1, {100, 160}, {100, 40}},
        // From the top, clockwise: the right half.
        {Image::FillMethod::Radial360, 2, {160, 100}, {40, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        auto& image = Filled("Fill", {0, 0, 200, 200}, Color::White());
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(0.5f);
        Shoot();
        EXPECT_EQ(At(static_cast<int>(c.shown.x), static_cast<int>(c.shown.y)).r, 255);
        EXPECT_EQ(At(static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y)).r, 0);
        const int inked = Inked({0, 0, 200, 200});
        EXPECT_NEAR(inked, 200 * 100, 400);
        SceneObject::DestroyImmediate(image.Object());
    }
}

TEST_F(UiRendererTest, SpritesAreTintedSlicedAndKeepTheirAspect) {
    auto texture = std::make_shared<Texture2D>(2, 1);
    texture->SetPixels32({Color32(255, 255, 255, 255), Color32(0, 0, 0, 0)});
    auto& stretched = Filled("Stretched", {0, 0, 100, 50}, Color::Red());
    stretched.SetSprite(Sprite::Create(texture));
    auto& fitted = Filled("Fitted", {0, 100, 100, 100}, Color::White());
    fitted.SetSprite(Sprite::Create(texture));
    fitted.SetPreserveAspect(true);
    auto& rounded = Filled("Rounded", {120, 0, 80, 80}, Color::Green());
    rounded.SetSprite(MakeRoundedRectSprite(20));
    rounded.SetType(Image::Type::Sliced);
    Shoot();
    EXPECT_EQ(At(10, 25), Color32(255, 0, 0, 255));  // the left texel, tinted
    EXPECT_EQ(At(90, 25), Color32(0, 0, 0, 255));    // the transparent one
    EXPECT_EQ(At(10, 150), Color32(255, 255, 255, 255));
    EXPECT_EQ(At(10, 110), Color32(0, 0, 0, 255));  // 100 x 50 centred in 100 x 100
    EXPECT_EQ(At(160, 40), Color32(0, 255, 0, 255));
    EXPECT_EQ(At(121, 1), Color32(0, 0, 0, 255));  // outside the rounded corner
    EXPECT_EQ(At(160, 1), Color32(0, 255, 0, 255));
}

TEST_F(UiRendererTest, RawImagesShowTheirUvRectangle) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixels32({Color32(255, 0, 0, 255), Color32(0, 255, 0, 255), Color32(0, 0, 255, 255),
                          Color32(255, 255, 255, 255)});
    auto& raw = Box("Raw", *canvas, {0, 0, 100, 100}).AddComponent<RawImage>();
    raw.SetTexture(texture);
    raw.SetUvRect({0.5f, 0, 0.5f, 0.5f});  // the bottom-right texel
    Shoot();
    EXPECT_EQ(At(50, 50), Color32(0, 255, 0, 255));
}

TEST_F(UiRendererTest, LabelsInkInsideTheirRectanglesAndWrapLongText) {
    Text("Short", {10, 150, 180, 40}, "Hello");
    auto& wrapped = Text("Long", {10, 10, 90, 120},
                         "A long text that cannot fit on one line of this narrow label at all");
    Shoot();
    EXPECT_GT(Inked({10, 150, 180, 40}), 30);
    EXPECT_EQ(Inked({100, 10, 100, 120}), 0);  // wrapped inside its width
    EXPECT_GT(Inked({10, 10, 90, 60}), 60);    // on several lines

    wrapped.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Shoot();
    EXPECT_GT(Inked({100, 10, 100, 120}), 30);  // one line running past the rectangle
}

TEST_F(UiRendererTest, TruncationDropsLinesBelowTheRectangle) {
    auto& label = Text("Lines", {10, 100, 180, 30}, "first\nsecond\nthird");
    label.SetAlignment(TextAnchor::UpperLeft);
    Shoot();
    EXPECT_GT(Inked({10, 100, 180, 30}), 20);
    EXPECT_EQ(Inked({0, 0, 200, 100}), 0);
    label.SetVerticalOverflow(VerticalWrapMode::Overflow);
    Shoot();
    EXPECT_GT(Inked({0, 0, 200, 100}), 20);
}

TEST_F(UiRendererTest, AlignmentPlacesTextInTheRectangle) {
    auto& label = Text("Aligned", {0, 0, 200, 200}, "x", 20);
    label.SetAlignment(TextAnchor::LowerRight);
    Shoot();
    EXPECT_GT(Inked({150, 0, 50, 50}), 5);
    EXPECT_EQ(Inked({0, 50, 200, 150}), 0);
    label.SetAlignment(TextAnchor::UpperLeft);
    Shoot();
    EXPECT_GT(Inked({0, 150, 50, 50}), 5);
    EXPECT_EQ(Inked({50, 0, 150, 150}), 0);
}

TEST_F(UiRendererTest, NonLatinTextEmojiAndRichTextRender) {
    Text("Russian", {0, 150, 200, 50}, "Закрыть окно");
    Text("Mixed", {0, 100, 200, 50}, "日本語 😀 مرحبا");
    auto& rich = Text("Rich", {0, 50, 200, 50}, "<b>bold</b> <color=#ff0000>red</color> <i>open");
    rich.SetRichText(true);
    Text("Broken", {0, 0, 200, 50}, "a < b </b> & <size=abc>c").SetRichText(true);
    Shoot();
    EXPECT_GT(Inked({0, 150, 200, 50}), 30);
    EXPECT_GT(Inked({0, 100, 200, 50}), 30);
    EXPECT_GT(Inked({0, 0, 200, 50}), 30);
    bool red = false;
    for (int x = 0; x < 200; ++x)
        for (int y = 50; y < 100; ++y)
            if (const auto p = At(x, y); p.r > 200 && p.g < 60) red = true;
    EXPECT_TRUE(red);
}

TEST_F(UiRendererTest, InactiveDisabledAndClearThingsDrawNothing) {
    Filled("Inactive", {0, 0, 50, 50}, Color::White()).Object().SetActive(false);
    Filled("Disabled", {50, 0, 50, 50}, Color::White()).SetEnabled(false);
    Filled("Clear", {100, 0, 50, 50}, Color::Clear());
    auto& hidden = Box("Hidden", *canvas, {150, 0, 50, 50});
    hidden.AddComponent<CanvasGroup>().SetAlpha(0);
    Filled("UnderHidden", {0, 0, 50, 50}, Color::White(), &hidden.GetTransform());
    Shoot();
    EXPECT_EQ(Inked({0, 0, 200, 200}), 0);
}

TEST_F(UiRendererTest, CanvasesDrawInSortingOrder) {
    auto& top = MakeCanvas("Top");
    top.SetSortingOrder(5);
    Filled("OnTop", {0, 0, 100, 100}, Color::Blue(), &top.GetTransform());
    Filled("Below", {0, 0, 100, 100}, Color::Red());
    Shoot();
    EXPECT_EQ(At(50, 50), Color32(0, 0, 255, 255));
}

TEST_F(UiRendererTest, TheImmediateModePassDrawsOverEveryCanvas) {
    auto& top = MakeCanvas("Top");
    top.SetSortingOrder(1000);
    Filled("Cover", {0, 0, Size, Size}, Color::White(), &top.GetTransform());
    GUIStyle red = GUI::Skin().button;
    auto background = std::make_shared<Texture2D>(1, 1);
    background->SetPixel(0, 0, Color::Red());
    red.Normal().background = background;
    const Subscription pass = GuiPass::Add([&] {
        // Immediate-mode rectangles count from the top-left corner.
        GUI::Button({10, 10, 80, 40}, "Go", red);
        GUI::Box({100, 100, 80, 80}, "");
    });
    GuiPass::Run();
    Shoot();
    GuiPass::Remove(pass);
    EXPECT_EQ(At(14, Size - 14), Color32(255, 0, 0, 255));
    EXPECT_EQ(At(5, Size - 5), Color32(255, 255, 255, 255));
    // The button's label inks its middle white on red.
    int white = 0;
    for (int x = 30; x < 70; ++x)
        for (int y = Size - 45; y < Size - 15; ++y) white += At(x, y).g > 200 ? 1 : 0;
    EXPECT_GT(white, 5);
    // The default box is dark and see-through: the white below shows as grey.
    const Color32 box = At(140, Size - 140);
    EXPECT_LT(box.r, 128);
    EXPECT_GT(box.r, 20);
}

TEST_F(UiRendererTest, AFrameWithNothingChangedNeedsNoDraw) {
    auto& image = Filled("Image", {0, 0, 50, 50}, Color::Red());
    Text("Label", {0, 60, 200, 40}, "steady");
    UiRenderer renderer;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size, Size);
    cairo_t* cr = cairo_create(surface);
    EXPECT_TRUE(renderer.Update(Size, Size));
    renderer.Draw(cr);
    EXPECT_FALSE(renderer.Update(Size, Size));
    EXPECT_FALSE(renderer.Update(Size, Size));
    image.SetColor(Color::Green());
    EXPECT_TRUE(renderer.Update(Size, Size));
    renderer.Draw(cr);
    EXPECT_FALSE(renderer.Update(Size, Size));
    image.GetRectTransform()->SetAnchoredPosition({10, 0});
    EXPECT_TRUE(renderer.Update(Size, Size));
    EXPECT_EQ(renderer.DrawCount(), 2u);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

TEST_F(UiRendererTest, RenderToPngWritesTheScreenAndFailsOnABadPath) {
    Filled("Image", {0, 0, 50, 50}, Color::Red());
    testsupport::TempDir dir;
    const auto path = dir.Path() / "screen.png";
    ASSERT_TRUE(RenderToPng(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    EXPECT_FALSE(RenderToPng("/nonexistent-folder/x.png"));
}

}  // namespace uirenderertest
