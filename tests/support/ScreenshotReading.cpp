#include "tests/support/ScreenshotReading.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace testsupport {

platform::Rect OnScreen(const platform::SceneObject& object, int width, int height) {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    const auto rect = platform::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    EXPECT_GE(rect.XMin(), 0) << object.Name();
    EXPECT_GE(rect.YMin(), 0) << object.Name();
    EXPECT_LE(rect.XMax(), width) << object.Name();
    EXPECT_LE(rect.YMax(), height) << object.Name();
    return rect;
}

bool Within(platform::Color32 a, platform::Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && a.a == 255;
}

int Inked(const platform::Screenshot& shot, const platform::Rect& rect, platform::Color colour) {
    const platform::Color32 want(colour);
    int count = 0;
    for (int y = static_cast<int>(rect.YMin()); y < static_cast<int>(rect.YMax()); ++y)
        for (int x = static_cast<int>(rect.XMin()); x < static_cast<int>(rect.XMax()); ++x)
            if (Within(shot.Pixel(x, shot.height - 1 - y), want, 48)) ++count;
    return count;
}

}  // namespace testsupport
