#include "platform/scene/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace recttransformtest {

// A root rectangle placed like a screen-overlay canvas: world units are pixels.
RectTransform& ScreenRoot(float width, float height) {
    auto& rect = *SceneObject::CreateUI("Screen").GetRectTransform();
    rect.SetAnchoredPosition({width / 2, height / 2});
    rect.SetSizeDelta({width, height});
    return rect;
}

RectTransform& Child(RectTransform& parent, const char* name = "Child") {
    return *SceneObject::CreateUI(name, &parent).GetRectTransform();
}

class RectTransformTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST_F(RectTransformTest, RectAndWorldCornersFollowAnchorsPivotsAndParents) {
    struct Case {
        const char* name;
        Vector2 screen;
        // Builds the rectangle under test below the screen root.
        std::function<RectTransform&(RectTransform& root)> build;
        Rect local;
        Rect world;  // min corner and size, in screen pixels
    };
    const std::vector<Case> cases = {
        {"defaults: centred 100 x 100",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& { return Child(root); },
         {-50, -50, 100, 100},
         {490, 910, 100, 100}},
        {"stretched over the parent",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0, 0});
             r.SetAnchorMax({1, 1});
             r.SetSizeDelta({0, 0});
             return r;
         },
         {-540, -960, 1080, 1920},
         {0, 0, 1080, 1920}},
        {"stretched with offsets",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0, 0});
             r.SetAnchorMax({1, 1});
             r.SetOffsetMin({10, 20});
             r.SetOffsetMax({-30, -40});
             return r;
         },
         {-520, -930, 1040, 1860},
         {10, 20, 1040, 1860}},
        {"bottom-left corner, pivot at its corner",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0, 0});
             r.SetAnchorMax({0, 0});
             r.SetPivot({0, 0});
             r.SetAnchoredPosition({15, 25});
             r.SetSizeDelta({200, 100});
             return r;
         },
         {0, 0, 200, 100},
         {15, 25, 200, 100}},
        {"top-right corner, pivot at its corner",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({1, 1});
             r.SetAnchorMax({1, 1});
             r.SetPivot({1, 1});
             r.SetAnchoredPosition({-10, -10});
             r.SetSizeDelta({300, 50});
             return r;
         },
         {-300, -50, 300, 50},
         {770, 1860, 300, 50}},
        {"top bar stretched sideways",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0, 1});
             r.SetAnchorMax({1, 1});
             r.SetPivot({0.5f, 1});
             r.SetSizeDelta({0, 200});
             return r;
         },
         {-540, -200, 1080, 200},
         {0, 1720, 1080, 200}},
        {"middle half with pivot on the left edge",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0.25f, 0.25f});
             r.SetAnchorMax({0.75f, 0.75f});
             r.SetPivot({0, 0.5f});
             r.SetSizeDelta({0, 0});
             return r;
         },
         {0, -480, 540, 960},
         {270, 480, 540, 960}},
        {"nested under an inset parent",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& parent = Child(root, "Parent");
             parent.SetAnchorMin({0, 0});
             parent.SetAnchorMax({1, 1});
             parent.SetOffsetMin({10, 20});
             parent.SetOffsetMax({-30, -40});
             auto& r = Child(parent);
             r.SetAnchorMin({0.5f, 0});
             r.SetAnchorMax({1, 0.5f});
             r.SetSizeDelta({0, 0});
             return r;
         },
         {-260, -465, 520, 930},
         {530, 20, 520, 930}},
        {"under a parent scaled by half",
         {1080, 1920},
         [](RectTransform& root) -> RectTransform& {
             auto& parent = Child(root, "Parent");
             parent.SetSizeDelta({400, 400});
             parent.SetLocalScale({0.5f, 0.5f, 1});
             auto& r = Child(parent);
             r.SetAnchorMin({0, 0});
             r.SetAnchorMax({1, 1});
             r.SetSizeDelta({0, 0});
             return r;
         },
         {-200, -200, 400, 400},
         {440, 860, 200, 200}},
        {"fitted to a safe area (0, 80, 1080, 2200)",
         {1080, 2400},
         [](RectTransform& root) -> RectTransform& {
             auto& r = Child(root);
             r.SetAnchorMin({0.0f / 1080, 80.0f / 2400});
             r.SetAnchorMax({1080.0f / 1080, 2280.0f / 2400});
             r.SetSizeDelta({0, 0});
             return r;
         },
         {-540, -1100, 1080, 2200},
         {0, 80, 1080, 2200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& root = ScreenRoot(c.screen.x, c.screen.y);
        RectTransform& r = c.build(root);
        ExpectRect(r.Rect(), c.local);
        const auto corners = r.GetWorldCorners();
        ExpectRect(Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y),
                   c.world);
        EXPECT_NEAR(corners[1].x, c.world.x, 1e-3);
        EXPECT_NEAR(corners[1].y, c.world.YMax(), 1e-3);
        EXPECT_NEAR(corners[3].x, c.world.XMax(), 1e-3);
        EXPECT_NEAR(corners[3].y, c.world.y, 1e-3);
        SceneObject::DestroyImmediate(root.Object());
    }
}

TEST_F(RectTransformTest, OffsetsReadBackAndMoveTheEdges) {
    auto& r = Child(ScreenRoot(1080, 1920));
    r.SetPivot({0.25f, 0.75f});
    r.SetOffsetMin({-100, -50});
    r.SetOffsetMax({300, 150});
    EXPECT_EQ(r.OffsetMin(), Vector2(-100, -50));
    EXPECT_EQ(r.OffsetMax(), Vector2(300, 150));
    EXPECT_EQ(r.SizeDelta(), Vector2(400, 200));
    EXPECT_EQ(r.AnchoredPosition(), Vector2(0, 100));
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAndInsetFromAnEdge) {
    auto& root = ScreenRoot(1080, 1920);
    auto& stretched = Child(root);
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    stretched.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(stretched.Rect().width, 500);
    EXPECT_FLOAT_EQ(stretched.SizeDelta().x, -580);

    auto& bar = Child(root);
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 200);
    EXPECT_EQ(bar.AnchorMin().y, 1.0f);
    EXPECT_EQ(bar.AnchorMax().y, 1.0f);
    ExpectRect(bar.WorldRect(), {490, 1710, 100, 200});
    bar.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 30, 60);
    ExpectRect(bar.WorldRect(), {30, 1710, 60, 200});
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    auto& root = ScreenRoot(1080, 1920);
    auto& corner = Child(root);
    corner.SetAnchorMin({1, 1});
    corner.SetAnchorMax({1, 1});
    corner.SetPivot({1, 1});
    corner.SetSizeDelta({100, 100});
    root.SetSizeDelta({800, 600});
    root.SetAnchoredPosition({400, 300});
    ExpectRect(corner.WorldRect(), {700, 500, 100, 100});
}

class DimensionWatcher : public Component {
public:
    int changes = 0;

protected:
    void OnRectTransformDimensionsChange() override { ++changes; }
};

TEST_F(RectTransformTest, DimensionChangesReachStretchedChildrenOnly) {
    auto& root = ScreenRoot(1080, 1920);
    auto& stretched = Child(root, "Stretched");
    stretched.SetAnchorMin({0, 0});
    stretched.SetAnchorMax({1, 1});
    auto& fixed = Child(root, "Fixed");
    auto& rootWatcher = root.Object().AddComponent<DimensionWatcher>();
    auto& stretchedWatcher = stretched.Object().AddComponent<DimensionWatcher>();
    auto& fixedWatcher = fixed.Object().AddComponent<DimensionWatcher>();

    root.SetSizeDelta({500, 500});
    root.SetSizeDelta({500, 500});
    EXPECT_EQ(rootWatcher.changes, 1);
    EXPECT_EQ(stretchedWatcher.changes, 1);
    EXPECT_EQ(fixedWatcher.changes, 0);
    root.SetAnchoredPosition({1, 1});
    EXPECT_EQ(rootWatcher.changes, 1);
}

TEST_F(RectTransformTest, ReparentingKeepsTheWorldRectangle) {
    auto& root = ScreenRoot(1080, 1920);
    auto& left = Child(root, "Left");
    left.SetAnchorMin({0, 0});
    left.SetAnchorMax({0.5f, 1});
    left.SetSizeDelta({0, 0});
    auto& item = Child(root, "Item");
    item.SetAnchoredPosition({100, 200});
    const Rect before = item.WorldRect();
    item.SetParent(&left, true);
    ExpectRect(item.WorldRect(), before);
    item.SetParent(&root, false);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(370, 200));
}

TEST_F(RectTransformTest, LocalPositionReadsAndWritesThroughTheAnchors) {
    auto& root = ScreenRoot(1080, 1920);
    auto& r = Child(root);
    r.SetAnchorMin({0, 0});
    r.SetAnchorMax({0, 0});
    r.SetLocalPosition({0, 0, 5});
    EXPECT_EQ(r.AnchoredPosition(), Vector2(540, 960));
    EXPECT_EQ(r.AnchoredPosition3D(), Vector3(540, 960, 5));
    EXPECT_EQ(r.Position(), Vector3(540, 960, 5));
}

}  // namespace recttransformtest
