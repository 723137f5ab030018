#include "framework/components/SafeScreenArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "tests/support/SceneScope.h"

using framework::SafeAreaEdge;
using framework::SafeScreenArea;
using platform::Rect;
using platform::RectTransform;
using platform::SceneObject;
using platform::Vector2;

namespace safescreenareatest {

constexpr auto LeftRightBottom = static_cast<SafeAreaEdge>(11);

struct FitCase {
    std::string name;
    int width;
    int height;
    Rect safe;
    SafeAreaEdge edges;
    Vector2 anchorMin;
    Vector2 anchorMax;
};

class SafeScreenAreaTest : public ::testing::Test {
protected:
    SafeScreenAreaTest() {
        canvas = &SceneObject::CreateUI("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }

    // An area that does not fit itself when it wakes, with anchors away from
    // the screen's edges so that an edge left alone shows.
    SafeScreenArea& MakeArea() {
        SceneObject& object = SceneObject::CreateUI("Area", &canvas->GetTransform());
        object.SetActive(false);
        auto& area = object.AddComponent<SafeScreenArea>();
        area.initialEnable = false;
        RectTransform& rect = *object.GetRectTransform();
        rect.SetAnchorMin({0.1f, 0.2f});
        rect.SetAnchorMax({0.9f, 0.8f});
        object.SetActive(true);
        return area;
    }

    testsupport::SceneScope scope;
    SceneObject* canvas = nullptr;
};

TEST_F(SafeScreenAreaTest, EdgesMoveOntoTheSafeArea) {
    const Rect notch{0, 80, 1080, 2200};
    const Rect landscape{120, 60, 2160, 960};
    const std::vector<FitCase> cases{
        {"portrait notch, all", 1080, 2400, notch, SafeAreaEdge::All, {0, 80.0f / 2400}, {1, 0.95f}},
        {"portrait notch, all but top", 1080, 2400, notch, LeftRightBottom, {0, 80.0f / 2400},
         {1, 0.8f}},
        {"portrait notch, none", 1080, 2400, notch, SafeAreaEdge::None, {0.1f, 0.2f},
         {0.9f, 0.8f}},
        {"landscape, left", 2400, 1080, landscape, SafeAreaEdge::Left, {0.05f, 0.2f},
         {0.9f, 0.8f}},
        {"landscape, right", 2400, 1080, landscape, SafeAreaEdge::Right, {0.1f, 0.2f},
         {0.95f, 0.8f}},
        {"landscape, top", 2400, 1080, landscape, SafeAreaEdge::Top, {0.1f, 0.2f},
         {0.9f, 1020.0f / 1080}},
        {"landscape, bottom", 2400, 1080, landscape, SafeAreaEdge::Bottom, {0.1f, 60.0f / 1080},
         {0.9f, 0.8f}},
        {"landscape, left and top", 2400, 1080, landscape, SafeAreaEdge::Left | SafeAreaEdge::Top,
         {0.05f, 0.2f}, {0.9f, 1020.0f / 1080}},
        {"landscape, all", 2400, 1080, landscape, SafeAreaEdge::All, {0.05f, 60.0f / 1080},
         {0.95f, 1020.0f / 1080}},
        {"no notch, all", 1080, 1920, {0, 0, 1080, 1920}, SafeAreaEdge::All, {0, 0}, {1, 1}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Screen::SetResolution(c.width, c.height);
        platform::Screen::SetSafeArea(c.safe);
        SafeScreenArea& area = MakeArea();
        RectTransform& rect = *area.Rectangle();
        rect.SetPivot({0.3f, 0.7f});
        rect.SetAnchoredPosition({5, 6});
        rect.SetSizeDelta({-20, -40});

        area.RecalculateRect(c.edges);
        EXPECT_NEAR(rect.AnchorMin().x, c.anchorMin.x, 1e-6);
        EXPECT_NEAR(rect.AnchorMin().y, c.anchorMin.y, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().x, c.anchorMax.x, 1e-6);
        EXPECT_NEAR(rect.AnchorMax().y, c.anchorMax.y, 1e-6);
        EXPECT_EQ(rect.Pivot(), Vector2(0.3f, 0.7f));
        EXPECT_EQ(rect.AnchoredPosition(), Vector2(5, 6));
        EXPECT_EQ(rect.SizeDelta(), Vector2(-20, -40));
        SceneObject::DestroyImmediate(area.Object());
    }
}

TEST_F(SafeScreenAreaTest, ARectangleWithoutOffsetsCoversTheSafeArea) {
    platform::Screen::SetResolution(1080, 2400);
    platform::Screen::SetSafeArea({30, 80, 1000, 2200});
    SafeScreenArea& area = MakeArea();
    RectTransform& rect = *area.Rectangle();
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});

    area.RecalculateRectTransform(SafeAreaEdge::All);
    const Rect world = rect.WorldRect();
    EXPECT_NEAR(world.x, 30, 1e-3);
    EXPECT_NEAR(world.y, 80, 1e-3);
    EXPECT_NEAR(world.width, 1000, 1e-3);
    EXPECT_NEAR(world.height, 2200, 1e-3);

    area.RecalculateRect(SafeAreaEdge::None);
    EXPECT_EQ(rect.WorldRect(), world);
}

TEST_F(SafeScreenAreaTest, ItFitsItselfWhenItWakes) {
    platform::Screen::SetResolution(1080, 2400);
    platform::Screen::SetSafeArea({0, 80, 1080, 2200});

    SceneObject& object = SceneObject::CreateUI("Frame", &canvas->GetTransform());
    auto& byDefault = object.AddComponent<SafeScreenArea>();
    EXPECT_EQ(byDefault.Rectangle(), object.GetRectTransform());
    EXPECT_NEAR(object.GetRectTransform()->AnchorMin().y, 80.0f / 2400, 1e-6);
    EXPECT_NEAR(object.GetRectTransform()->AnchorMax().y, 0.95f, 1e-6);

    // Another rectangle, fitted on chosen edges.
    SceneObject& holder = SceneObject::CreateUI("Holder", &canvas->GetTransform());
    SceneObject& target = SceneObject::CreateUI("Target", &canvas->GetTransform());
    holder.SetActive(false);
    auto& aimed = holder.AddComponent<SafeScreenArea>();
    aimed.rectComponent = target.GetRectTransform();
    aimed.initialEdge = SafeAreaEdge::Bottom;
    holder.SetActive(true);
    EXPECT_NEAR(target.GetRectTransform()->AnchorMin().y, 80.0f / 2400, 1e-6);
    EXPECT_EQ(target.GetRectTransform()->AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(holder.GetRectTransform()->AnchorMin(), Vector2(0.5f, 0.5f));

    // Switched off at creation.
    SceneObject& idle = SceneObject::CreateUI("Idle", &canvas->GetTransform());
    idle.SetActive(false);
    idle.AddComponent<SafeScreenArea>().initialEnable = false;
    idle.SetActive(true);
    EXPECT_EQ(idle.GetRectTransform()->AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(idle.GetRectTransform()->AnchorMax(), Vector2(0.5f, 0.5f));
}

TEST(SafeAreaEdgeTest, FlagsCombineAsTheirNumbers) {
    EXPECT_EQ(SafeAreaEdge::Left | SafeAreaEdge::Right | SafeAreaEdge::Bottom, LeftRightBottom);
    EXPECT_EQ(SafeAreaEdge::Left | SafeAreaEdge::Right | SafeAreaEdge::Top | SafeAreaEdge::Bottom,
              SafeAreaEdge::All);
    EXPECT_TRUE(framework::HasFlag(LeftRightBottom, SafeAreaEdge::Bottom));
    EXPECT_FALSE(framework::HasFlag(LeftRightBottom, SafeAreaEdge::Top));
    EXPECT_EQ(platform::ToString(SafeAreaEdge::All), "All");
}

}  // namespace safescreenareatest
