/*
 * Checks whether UI elements count as visible on a screen of 1000 x 2000 pixels. The fixture
 * builds a root that covers the screen, and each case places a small element under it and queries
 * it. The corners computed by the latest query stay readable in a shared static array.
 */
#include "hub/core/RendererExtensions.h"

#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "tests/support/SceneScope.h"

namespace {

using platform::RectTransform;
using platform::SceneObject;

class RendererExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetResolution(1000, 2000);
        root = SceneObject::CreateUI("Screen").GetRectTransform();
        // The root's centre is the screen's centre, so a child anchored at (0, 0) counts from the
        // screen's bottom-left corner.
        root->SetAnchoredPosition({500, 1000});
        root->SetSizeDelta({1000, 2000});
    }

    // A 100 x 100 element whose bottom-left corner sits at (x, y) in screen pixels.
    RectTransform& ElementAt(float x, float y) {
        auto& rect = *SceneObject::CreateUI("Element", root).GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({x, y});
        return rect;
    }

    testsupport::SceneScope scope;
    RectTransform* root = nullptr;
};

// Touching is not overlapping: at x = -120 the right edge is -120 + 100 = -20, just on the widened
// border, and the element is hidden; at x = -110 the edge is -10 and it is visible.
TEST_F(RendererExtensionsTest, VisibleWhileOverlappingTheScreenWidenedByTwentyUnits) {
    struct Case {
        const char* name;
        float x, y;
        bool visible;
    };
    const Case cases[] = {
        {"on screen", 450, 950, true},
        {"10 beyond the left edge", -110, 500, true},
        {"right edge exactly at -20", -120, 500, false},
        {"left edge exactly at width + 20", 1020, 500, false},
        {"left edge just inside width + 20", 1019, 500, true},
        {"top edge exactly at -20", 500, -120, false},
        {"bottom edge exactly at height + 20", 500, 2020, false},
        {"far above", 500, 5000, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hub::RendererExtensions::IsVisibleFrom(ElementAt(c.x, c.y), nullptr), c.visible)
            << c.name;
    }
    // These are the corners of the last case, (500, 5000): left x 500 and top y 5000 + 100 = 5100.
    // Reordering the table changes them.
    EXPECT_FLOAT_EQ(hub::RendererExtensions::ObjectCorners[0].x, 500);
    EXPECT_FLOAT_EQ(hub::RendererExtensions::ObjectCorners[2].y, 5100);
}

}  // namespace
