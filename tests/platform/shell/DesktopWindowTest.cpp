/*
 * Drives a real GTK window with pointer, wheel and key events sent through the X server, and
 * checks what reaches Input, the UI and the drawn pixels. SetUp builds an event system, a canvas
 * and the window; MoveTo and Button send one event and run frames until Input shows it. The X
 * server answers in its own time, so the tests wait for conditions and not for fixed frame counts.
 * Two coordinate systems meet here: pointer positions and captured pixels count from the top left,
 * Input positions, boxes and web view frames from the bottom left.
 */
#include "platform/shell/DesktopWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Input.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/webview/GtkMainContext.h"
#include "platform/webview/GtkWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/CiSkip.h"
#include "tests/support/SceneScope.h"
#include "tests/support/TempDir.h"
#include "tests/support/WebViewFrames.h"
#include "tests/platform/shell/XTestInput.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace desktopwindowtest {

// The sides differ, so the orientation test can tell width from height.
constexpr int Width = 300;
constexpr int Height = 400;

// Returns the last mapped top-level window, or null when none is shown. Only the list is freed;
// the windows in it still belong to GTK.
GtkWindow* ShownWindow() {
    GList* windows = gtk_window_list_toplevels();
    GtkWindow* shown = nullptr;
    for (GList* window = windows; window; window = window->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(window->data))) shown = GTK_WINDOW(window->data);
    g_list_free(windows);
    return shown;
}

// The size GTK gave this process's top-level window.
std::pair<int, int> ShownWindowSize() {
    GList* windows = gtk_window_list_toplevels();
    // Starts as 0 by 0, which is also the answer when no window is mapped.
    std::pair<int, int> size;
    for (GList* window = windows; window; window = window->next)
        if (gtk_widget_get_mapped(GTK_WIDGET(window->data)))
            size = {gtk_widget_get_allocated_width(GTK_WIDGET(window->data)),
                    gtk_widget_get_allocated_height(GTK_WIDGET(window->data))};
    g_list_free(windows);
    return size;
}

// A real window under the display, driven by real input through the X server (XTest).
class DesktopWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Checked before GTK is initialised, which needs a display to succeed.
        if (!testsupport::HasDisplay()) HUB_SKIP_OR_FAIL_ON_CI("needs a display; run under xvfb-run");
        ASSERT_TRUE(GtkMainContext::Initialize());
        if (!XTestAvailable()) HUB_SKIP_OR_FAIL_ON_CI("the display has no XTest extension");
        SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        canvas = &MakeCanvas();
        window = std::make_unique<DesktopWindow>("Test", Width, Height);
        // The window appears only once the X server has mapped it, and the pointer helpers need
        // its place on the display.
        ASSERT_TRUE(RunUntil([&] { return window->IsShown(); }));
    }

    void TearDown() override {
        // The window goes first so that it cannot feed Input after the reset. The reset matters
        // because Input is shared by the whole process, and a key or button left down would reach
        // the next test.
        window.reset();
        Input::Reset();
    }

    bool RunUntil(const std::function<bool()>& done) {
        // The limit is 20 seconds of real time; false means that the condition never came true.
        return testsupport::RunFramesUntil(scope.Frames(), done, std::chrono::seconds(20));
    }

    // Moves the real pointer to a point of the window (origin at its top left)
    // and waits until the window has seen it: GTK merges motions that arrive
    // between two of its frames, as a quick hand's would be.
    void MoveTo(int x, int y) {
        // Asked for on every move, since the window's place on the display is not fixed by the
        // test.
        const auto [ox, oy] = window->OriginOnDisplay();
        FakeMotion(ox + x, oy + y);
        // Flips y from top-down to bottom-up: a move to y 100 in the 400 high window is expected
        // as 300. Whole numbers of this size are exact in a float, so the comparison needs no
        // tolerance.
        const Vector2 expected(static_cast<float>(x), static_cast<float>(Height - y));
        ASSERT_TRUE(RunUntil([&] { return Input::MousePosition() == expected; })) << x << "," << y;
    }
    // Presses or releases the primary button and waits until the window has seen it.
    void Button(bool pressed) {
        // X numbers the primary button 1, Input numbers it 0.
        FakeButton(1, pressed);
        ASSERT_TRUE(RunUntil([&] { return Input::GetMouseButton(0) == pressed; })) << pressed;
    }

    // A vertical scroll view over most of the window, its content four times as tall.
    std::pair<ScrollRect*, RectTransform*> ScrollView() {
        auto& view = Box("View", *canvas, {50, 50, 200, 300});
        view.AddComponent<Image>();
        auto& scroll = view.AddComponent<ScrollRect>();
        // With no sideways movement, no inertia and no movement past the ends, the content moves
        // just as far as the input asks, so the tests can predict distances.
        scroll.SetHorizontal(false);
        scroll.SetInertia(false);
        scroll.SetMovementType(ScrollRect::MovementType::Clamped);
        auto* content = SceneObject::CreateUI("Content", &view.GetTransform()).GetRectTransform();
        // Anchored along the view's top edge with the pivot at the top, the content starts at y 0,
        // and y grows as it scrolls up. It is 1200 high in a view of 300, which leaves 900 to
        // scroll.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll.SetContent(content);
        scope.Step();
        return {&scroll, content};
    }

    testsupport::SceneScope scope;
    Canvas* canvas = nullptr;
    std::unique_ptr<DesktopWindow> window;
};

TEST_F(DesktopWindowTest, TheWindowTakesTheScreenSizeAndShowsTheModel) {
    EXPECT_EQ(Screen::Width(), Width);
    EXPECT_EQ(Screen::Height(), Height);
    Box("Red", *canvas, {0, 0, 100, 100}).AddComponent<Image>().SetColor(Color::Red());
    // The box fills the bottom left corner. Its centre is 50 above the bottom, which is row 350 in
    // the capture.
    ASSERT_TRUE(RunUntil([&] { return window->Capture().Pixel(50, Height - 50) == Color32(255, 0, 0, 255); }));
    // This point is near the top and outside the box, so it shows the plain background.
    EXPECT_EQ(window->Capture().Pixel(150, 50), Color32(0, 0, 0, 255));

    // Nothing changes: nothing is drawn again.
    scope.Step(3);
    // Taken after a few frames have let earlier changes be drawn; the ten frames that follow must
    // not raise it.
    const auto draws = window->Renderer().DrawCount();
    scope.Step(10);
    EXPECT_EQ(window->Renderer().DrawCount(), draws);
}

TEST_F(DesktopWindowTest, TheScreenDensityIsTheDisplays) {
    const auto dpi = XScreenDpi();
    if (!dpi) HUB_SKIP_OR_FAIL_ON_CI("the display is not an X display");
    // The monitor's own millimetres (what the window reads) and the screen's may round apart.
    EXPECT_NEAR(Screen::Dpi(), *dpi, *dpi * 0.1);
    // A value equal to the default would not show that the display was asked at all.
    EXPECT_NE(Screen::Dpi(), Screen::DefaultDpi);
}

TEST_F(DesktopWindowTest, AClickOnAButtonRaisesItOnceAndFeedsInput) {
    auto& object = Box("Button", *canvas, {50, 250, 200, 100});
    object.AddComponent<Image>();
    int clicks = 0;
    // The class needs its namespace here, because inside the fixture Button means the helper that
    // presses the mouse button.
    object.AddComponent<platform::Button>().OnClick().Add([&] { ++clicks; });
    // 100 from the top is 300 from the bottom, the middle of a button that spans 250 to 350.
    MoveTo(150, 100);
    Button(true);
    // A held mouse button also counts as one touch.
    EXPECT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::MousePosition(), Vector2(150, Height - 100));
    Button(false);
    // Waits for the first click, then the extra frames below give a wrongly repeated one time to
    // show up.
    ASSERT_TRUE(RunUntil([&] { return clicks > 0; }));
    scope.Step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);

    // A press outside that ends on the button is no click.
    MoveTo(10, 10);
    Button(true);
    MoveTo(150, 100);
    Button(false);
    scope.Step(5);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopWindowTest, ADragOnAScrollViewMovesItsContent) {
    auto [scroll, content] = ScrollView();
    const float before = content->AnchoredPosition().y;

    MoveTo(150, 300);
    Button(true);
    // Small steps, each waited for, so the view receives a drag with many positions and not a
    // single jump.
    for (int y = 290; y >= 150; y -= 10) MoveTo(150, y);
    ASSERT_TRUE(RunUntil([&] { return content->AnchoredPosition().y - before > 100; }));
    Button(false);
    scope.Step(3);
    // The pointer went up from 300 to 150, so the content should have risen by about 150. The
    // tolerance of 15 is one and a half steps.
    EXPECT_NEAR(content->AnchoredPosition().y - before, 150, 15);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(DesktopWindowTest, TheWheelScrollsTheViewUnderThePointer) {
    auto [scroll, content] = ScrollView();
    MoveTo(150, 200);
    // X gives the wheel as buttons 4 (away from the person) and 5 (towards). A
    // smooth-scrolling device may spend its first notch in a direction setting
    // the baseline of its deltas, so the wheel turns until the view follows.
    const auto turnUntil = [&](int wheelButton, const std::function<bool()>& moved) {
        for (int notch = 0; notch < 5; ++notch) {
            FakeButton(wheelButton, true);
            FakeButton(wheelButton, false);
            // Returns at the first notch that moves the view. Five notches of up to 4 seconds each
            // bound the whole wait at 20 seconds.
            if (testsupport::RunFramesUntil(scope.Frames(), moved, std::chrono::seconds(4))) return true;
        }
        return false;
    };
    // The wheel turns towards the person first: the content starts at its top end, where turning
    // the other way could not move it.
    ASSERT_TRUE(turnUntil(5, [&] { return content->AnchoredPosition().y > 0; }));
    scope.Step(5);
    const float down = content->AnchoredPosition().y;
    ASSERT_TRUE(turnUntil(4, [&] { return content->AnchoredPosition().y < down; }));
    // Wheel notches arrive as X buttons too, but must not look like a press of the primary button.
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(DesktopWindowTest, EscapeReachesInputAsTheBackKey) {
    // Without a window manager, X may send keys to the window under the pointer, so the pointer is
    // put inside first.
    MoveTo(150, 200);
    FakeKey("Escape", true);
    ASSERT_TRUE(RunUntil([] { return Input::GetKey(KeyCode::Escape); }));
    FakeKey("Escape", false);
    // GetKeyUp may hold for a single frame only. This remembers that it was seen, while the wait
    // goes on until the key is no longer held either.
    bool up = false;
    ASSERT_TRUE(RunUntil([&] { return (up = up || Input::GetKeyUp(KeyCode::Escape)) && !Input::GetKey(KeyCode::Escape); }));
}

TEST_F(DesktopWindowTest, ClosingTheWindowAsksTheProgramToEndOnce) {
    int closed = 0;
    window->Closed().Add([&] { ++closed; });
    ASSERT_NE(ShownWindow(), nullptr);
    // Asks for the window to be closed, as its close button would, so the program can still decide
    // what happens.
    gtk_window_close(ShownWindow());
    ASSERT_TRUE(RunUntil([&] { return closed > 0; }));
    EXPECT_TRUE(window->IsCloseRequested());
    // The window stays until the program has ended its run and destroys it.
    gtk_window_close(ShownWindow());
    scope.Step(3);
    // The second request raised nothing more, and neither of them took the window down.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(window->IsShown());
    window.reset();
    EXPECT_EQ(DesktopWindow::Current(), nullptr);
    EXPECT_EQ(ShownWindow(), nullptr);
}

TEST_F(DesktopWindowTest, AnOrientationTurnSwapsTheWindowsSize) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // The window's own numbers swap at once, while the size GTK gives it follows some frames later
    // and has to be waited for.
    EXPECT_EQ(window->Width(), Height);
    EXPECT_EQ(window->Height(), Width);
    ASSERT_TRUE(RunUntil([&] { return ShownWindowSize() == std::pair(Height, Width); }));
    // Turned, the window is 400 wide and 300 high, so this box from (380, 280) fills the top right
    // corner. The pixel at (390, 10) from the top lies inside it only if drawing uses the new
    // size.
    Box("Corner", *canvas, {Height - 20, Width - 20, 20, 20}).AddComponent<Image>().SetColor(Color::Red());
    ASSERT_TRUE(RunUntil([&] { return window->Capture().Pixel(Height - 10, 10) == Color32(255, 0, 0, 255); }));

    Screen::SetOrientation(ScreenOrientation::Portrait);
    ASSERT_TRUE(RunUntil([&] { return ShownWindowSize() == std::pair(Width, Height); }));
}

TEST_F(DesktopWindowTest, AWebViewShowsItsPageAtItsFrameInTheWindow) {
    testsupport::TempDir dir;
    // The data directory and the backend are set before the view is created, so that it starts
    // with both.
    GtkWebView::SetDataDirectory(dir.Path() / "webkit");
    WebViewFactory::SetBackend(GtkWebView::Backend());
    auto& view = WebViewFactory::Create();
    bool finished = false;
    view.OnPageFinished().Add([&](int, const std::string&) { finished = true; });
    const auto page = dir.Path() / "solid.html";
    std::ofstream(page) << "<!DOCTYPE html><html><body style=\"margin:0;background:#ff00ff\"></body></html>";
    view.SetFrame({60, 100, 120, 80});  // screen pixels from the bottom left
    view.Show();
    view.Load("file://" + page.string());
    ASSERT_TRUE(RunUntil([&] { return finished; }));

    // The frame's top-left corner is (60, 400 - 100 - 80) of the window.
    const auto magenta = [&](int x, int y) {
        const Color32 p = window->Capture().Pixel(x, y);
        // Leaves a small margin around pure magenta, so the colour need not be reproduced exactly.
        return p.r > 240 && p.g < 15 && p.b > 240;
    };
    ASSERT_TRUE(RunUntil([&] { return magenta(120, 260); }));
    // The frame covers x 60 to 180 and y 220 to 300 in the capture. Two probes lie just inside
    // opposite corners, and the four after them just outside the left, top, right and bottom
    // edges.
    EXPECT_TRUE(magenta(62, 222));
    EXPECT_TRUE(magenta(177, 298));
    EXPECT_FALSE(magenta(57, 260));
    EXPECT_FALSE(magenta(120, 216));
    EXPECT_FALSE(magenta(183, 260));
    EXPECT_FALSE(magenta(120, 303));

    view.SetFrame({0, 0, 50, 50});
    // Both halves matter: the page must appear around (25, 375) and also be gone from where it
    // was.
    ASSERT_TRUE(RunUntil([&] { return magenta(25, Height - 25) && !magenta(120, 260); }));
    // The view is destroyed while its backend and directory are still set. Both settings are
    // shared by the process and are cleared so that later tests do not inherit them.
    SceneObject::DestroyImmediate(view.Object());
    WebViewFactory::ClearBackend();
    GtkWebView::SetDataDirectory({});
}

}  // namespace desktopwindowtest
