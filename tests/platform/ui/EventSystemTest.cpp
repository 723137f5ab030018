#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDriver.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace eventsystemtest {

using Log = std::vector<std::string>;

// Records every pointer event it receives.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
public:
    explicit Probe(Log& log) : log_(log) {}
    void OnPointerDown(PointerEventData&) override { Write("down"); }
    void OnPointerUp(PointerEventData&) override { Write("up"); }
    void OnPointerClick(PointerEventData&) override { Write("click"); }
    void OnBeginDrag(PointerEventData& e) override {
        Write("begin " + platform::ToString(e.Delta()));
    }
    void OnDrag(PointerEventData&) override { Write("drag"); }
    void OnEndDrag(PointerEventData&) override { Write("end"); }

private:
    void Write(const std::string& what) { log_.push_back(Name() + " " + what); }
    Log& log_;
};

class ClickOnly : public Component, public IPointerClickHandler {
public:
    explicit ClickOnly(Log& log) : log_(log) {}
    void OnPointerClick(PointerEventData&) override { log_.push_back(Name() + " click"); }

private:
    Log& log_;
};

class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() : canvas(MakeCanvas()), pointer(&scope.Frames()) {}

    SceneObject& Target(const std::string& name, Transform& parent, const Rect& rect) {
        auto& object = Box(name, parent, rect);
        object.AddComponent<Image>();
        object.AddComponent<ClickOnly>(log);
        return object;
    }

    Log log;
    testsupport::SceneScope scope;
    Canvas& canvas;
    PointerDriver pointer;
};

TEST_F(EventSystemTest, ATapReachesTheTopMostTargetOnly) {
    Target("Below", canvas.GetTransform(), {0, 0, 200, 200});
    Target("Above", canvas.GetTransform(), {100, 100, 200, 200});
    pointer.Tap({150, 150});
    pointer.Tap({50, 50});
    pointer.Tap({250, 250});
    pointer.Tap({500, 500});
    EXPECT_EQ(log, (Log{"Above click", "Below click", "Above click"}));
}

TEST_F(EventSystemTest, RaycastsAreOrderedByCanvasSortingThenDrawOrder) {
    auto& low = MakeCanvas("Low");
    auto& high = MakeCanvas("High");
    high.SetSortingOrder(5);
    Target("OnHigh", high.GetTransform(), {0, 0, 100, 100});
    Target("OnLow", low.GetTransform(), {0, 0, 100, 100});
    Target("OnDefault", canvas.GetTransform(), {0, 0, 100, 100});
    const auto hits = EventSystem::Current()->RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].sceneObject->Name(), "OnHigh");
    EXPECT_EQ(hits[1].sceneObject->Name(), "OnLow");
    EXPECT_EQ(hits[2].sceneObject->Name(), "OnDefault");
    low.SetSortingOrder(9);
    EXPECT_EQ(EventSystem::Current()->RaycastAll({50, 50})[0].sceneObject->Name(), "OnLow");
}

TEST_F(EventSystemTest, AGroupThatDoesNotBlockRaycastsLetsTapsThrough) {
    Target("Below", canvas.GetTransform(), {0, 0, 200, 200});
    auto& overlay = Box("Overlay", canvas, {0, 0, 200, 200});
    auto& group = overlay.AddComponent<CanvasGroup>();
    Target("Above", overlay.GetTransform(), {0, 0, 200, 200});

    pointer.Tap({50, 50});
    group.SetBlocksRaycasts(false);
    pointer.Tap({50, 50});
    EXPECT_EQ(log, (Log{"Above click", "Below click"}));
}

TEST_F(EventSystemTest, NonTargetsAndHiddenObjectsDoNotCatchTaps) {
    Target("Below", canvas.GetTransform(), {0, 0, 200, 200});
    auto& decoration = Box("Decoration", canvas, {0, 0, 200, 200});
    decoration.AddComponent<Image>().SetRaycastTarget(false);
    auto& panel = Box("Panel", canvas, {0, 0, 200, 200});
    Target("InPanel", panel.GetTransform(), {0, 0, 200, 200});
    panel.SetActive(false);
    pointer.Tap({50, 50});
    panel.SetActive(true);
    pointer.Tap({50, 50});
    EXPECT_EQ(log, (Log{"Below click", "InPanel click"}));
}

TEST_F(EventSystemTest, HandlersAreFoundOnParents) {
    auto& card = Box("Card", canvas, {0, 0, 300, 300});
    card.AddComponent<ClickOnly>(log);
    Box("Icon", card.GetTransform(), {10, 10, 50, 50}).AddComponent<Image>();
    pointer.Tap({20, 20});
    pointer.Tap({200, 200});  // the card itself draws nothing, so nothing is hit there
    EXPECT_EQ(log, (Log{"Card click"}));
}

TEST_F(EventSystemTest, ANotInteractableGroupBlocksButDoesNotClick) {
    auto& button = Box("Play", canvas, {0, 0, 200, 100});
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().OnClick().Add([&] { ++clicks; });
    auto& group = canvas.Object().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    pointer.Tap(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(EventSystem::Current()->IsPointerOverObject({10, 10}));
    group.SetInteractable(true);
    pointer.Tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SmallMovesStillClickAndLongerOnesDrag) {
    auto& item = Box("Item", canvas, {0, 0, 400, 400});
    item.AddComponent<Image>();
    item.AddComponent<Probe>(log);

    pointer.Drag({100, 100}, {105, 105}, 2);
    EXPECT_EQ(log, (Log{"Item down", "Item up", "Item click"}));

    log.clear();
    pointer.Drag({100, 100}, {100, 160}, 3);
    // The same object handles press and drag, so a release over it still clicks.
    EXPECT_EQ(log, (Log{"Item down", "Item begin (0.00, 20.00)", "Item drag", "Item drag",
                        "Item drag", "Item up", "Item click", "Item end"}));
}

TEST_F(EventSystemTest, ADragTakenByAParentCancelsTheClick) {
    auto& list = Box("List", canvas, {0, 0, 400, 400});
    list.AddComponent<Image>();
    list.AddComponent<Probe>(log);
    auto& button = Box("Row", list.GetTransform(), {0, 0, 400, 100});
    button.AddComponent<Image>();
    int clicks = 0;
    auto& b = button.AddComponent<Button>();
    b.OnClick().Add([&] { ++clicks; });

    pointer.Down({50, 50});
    EXPECT_TRUE(b.IsPressed());
    pointer.MoveTo({50, 90});
    EXPECT_FALSE(b.IsPressed());
    pointer.Up();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (Log{"List begin (0.00, 40.00)", "List drag", "List end"}));
}

TEST_F(EventSystemTest, AReleaseElsewhereDoesNotClick) {
    Target("Button", canvas.GetTransform(), {0, 0, 100, 100});
    Target("Other", canvas.GetTransform(), {200, 0, 100, 100});
    pointer.Down({50, 50});
    pointer.MoveTo({250, 50});
    pointer.Up();
    EXPECT_TRUE(log.empty());
}

TEST_F(EventSystemTest, AFailingHandlerIsLogged) {
    class Failing : public Component, public IPointerClickHandler {
    public:
        void OnPointerClick(PointerEventData&) override { throw InvalidOperationException("nope"); }
    };
    testsupport::ScopedLogCapture capture;
    auto& item = Box("Item", canvas, {0, 0, 100, 100});
    item.AddComponent<Image>();
    item.AddComponent<Failing>();
    pointer.Tap(item);
    EXPECT_TRUE(capture->Contains("InvalidOperationException: nope"));
}

TEST_F(EventSystemTest, AButtonThatDestroysItsWindowFinishesItsHandler) {
    auto& window = Box("Window", canvas, {0, 0, 500, 500});
    auto& close = Box("Close", window.GetTransform(), {0, 0, 100, 100});
    close.AddComponent<Image>();
    Handle<SceneObject> windowHandle(window);
    std::string seen;
    close.AddComponent<Button>().OnClick().Add([&] {
        SceneObject::Destroy(window);
        seen = window.Name() + (window.IsAlive() ? " alive" : " gone");
    });
    pointer.Tap(close);
    EXPECT_EQ(seen, "Window alive");
    EXPECT_FALSE(windowHandle);
}

}  // namespace eventsystemtest
