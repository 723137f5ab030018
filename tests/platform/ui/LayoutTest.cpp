#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "tests/platform/ui/UiTestKit.h"
#include "tests/support/SceneScope.h"

using namespace platform;
using uitestkit::Box;
using uitestkit::MakeCanvas;

namespace layouttest {

class LayoutTest : public ::testing::Test {
protected:
    LayoutTest() : canvas(MakeCanvas()) {}

    LayoutElement& Item(const std::string& name, Transform& parent, float preferredWidth,
                        float preferredHeight) {
        auto& element = SceneObject::CreateUI(name, &parent).AddComponent<LayoutElement>();
        element.SetPreferredWidth(preferredWidth);
        element.SetPreferredHeight(preferredHeight);
        return element;
    }

    testsupport::SceneScope scope;
    Canvas& canvas;
};

void ExpectRect(const SceneObject& object, const Rect& expected) {
    SCOPED_TRACE(object.Name());
    const Rect actual = object.GetRectTransform()->WorldRect();
    EXPECT_NEAR(actual.x, expected.x, 1e-2);
    EXPECT_NEAR(actual.y, expected.y, 1e-2);
    EXPECT_NEAR(actual.width, expected.width, 1e-2);
    EXPECT_NEAR(actual.height, expected.height, 1e-2);
}

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenInsideThePadding) {
    auto& list = Box("List", canvas, {0, 0, 400, 1000});
    auto& group = list.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 20, 30, 0});
    group.SetSpacing(5);
    group.SetChildForceExpandHeight(false);
    auto& a = Item("A", list.GetTransform(), -1, 100);
    auto& b = Item("B", list.GetTransform(), -1, 200);
    Item("Ignored", list.GetTransform(), -1, 50).SetIgnoreLayout(true);
    Item("Hidden", list.GetTransform(), -1, 50).Object().SetActive(false);

    LayoutRebuilder::ForceRebuildLayoutImmediate(*list.GetRectTransform());
    ExpectRect(a.Object(), {10, 870, 370, 100});
    ExpectRect(b.Object(), {10, 665, 370, 200});
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 335);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*list.GetRectTransform()), 335);
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheRestByFlexibility) {
    auto& row = Box("Row", canvas, {0, 0, 600, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetChildForceExpandWidth(false);
    auto& a = Item("A", row.GetTransform(), 100, -1);
    a.SetFlexibleWidth(1);
    auto& b = Item("B", row.GetTransform(), 100, -1);
    b.SetFlexibleWidth(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetRectTransform());
    ExpectRect(a.Object(), {0, 0, 233.333f, 100});
    ExpectRect(b.Object(), {233.333f, 0, 366.667f, 100});

    a.SetFlexibleWidth(-1);
    b.SetFlexibleWidth(-1);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetReverseArrangement(true);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*row.GetRectTransform());
    ExpectRect(b.Object(), {200, 0, 100, 100});
    ExpectRect(a.Object(), {300, 0, 100, 100});
}

TEST_F(LayoutTest, AGridFillsRowsOfEqualCells) {
    struct Case {
        GridLayoutGroup::Constraint constraint;
        Rect third;
        Rect fifth;
    };
    const Case cases[] = {
        {GridLayoutGroup::Constraint::Flexible, {220, 400, 100, 100}, {110, 290, 100, 100}},
        {GridLayoutGroup::Constraint::FixedColumnCount, {0, 290, 100, 100}, {0, 180, 100, 100}},
    };
    for (const auto& c : cases) {
        auto& grid = Box("Grid", canvas, {0, 0, 350, 500});
        auto& group = grid.AddComponent<GridLayoutGroup>();
        group.SetSpacing({10, 10});
        group.SetConstraint(c.constraint);
        std::vector<SceneObject*> cells;
        for (int i = 0; i < 5; ++i)
            cells.push_back(
                &SceneObject::CreateUI("Cell" + std::to_string(i), &grid.GetTransform()));
        LayoutRebuilder::ForceRebuildLayoutImmediate(*grid.GetRectTransform());
        ExpectRect(*cells[0], {0, 400, 100, 100});
        ExpectRect(*cells[2], c.third);
        ExpectRect(*cells[4], c.fifth);
        SceneObject::DestroyImmediate(grid);
    }
}

TEST_F(LayoutTest, AFittedListGrowsWithItsChildrenAtTheEndOfTheFrame) {
    auto& content = Box("Content", canvas, {0, 0, 300, 10});
    auto& rect = *content.GetRectTransform();
    rect.SetPivot({0, 1});
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetChildForceExpandHeight(false);
    content.AddComponent<ContentSizeFitter>().SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (const char* name : {"A", "B", "C"}) Item(name, content.GetTransform(), -1, 50);
    EXPECT_GT(LayoutRebuilder::PendingCount(), 0u);
    scope.Step();
    EXPECT_FLOAT_EQ(rect.Rect().height, 170);
    EXPECT_EQ(LayoutRebuilder::PendingCount(), 0u);

    Item("D", content.GetTransform(), -1, 50);
    scope.Step();
    EXPECT_FLOAT_EQ(rect.Rect().height, 230);
    content.Child(0).SetActive(false);
    scope.Step();
    EXPECT_FLOAT_EQ(rect.Rect().height, 170);
}

TEST_F(LayoutTest, LayoutElementsOverrideGraphicsByPriority) {
    auto& icon = Box("Icon", canvas, {0, 0, 10, 10});
    auto texture = std::make_shared<Texture2D>(64, 32);
    icon.AddComponent<Image>().SetSprite(Sprite::Create(texture));
    const RectTransform& rect = *icon.GetRectTransform();
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);
    auto& element = icon.AddComponent<LayoutElement>();
    element.SetPreferredWidth(200);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 200);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(rect), 32);
    element.SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 64);
    element.SetEnabled(true);
    element.SetMinWidth(300);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(rect), 300);

    icon.GetComponent<Image>()->SetNativeSize();
    EXPECT_EQ(icon.GetRectTransform()->SizeDelta(), Vector2(64, 32));
}

}  // namespace layouttest
