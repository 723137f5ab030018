#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ScreenOrientation.h"

using platform::ScreenOrientation;

TEST(ScreenOrientationTest, MembersByNameAndNumber) {
    struct Case {
        ScreenOrientation value;
        int number;
        std::string name;
    };
    for (const Case& c : {Case{ScreenOrientation::Unknown, 0, "Unknown"},
                          Case{ScreenOrientation::Portrait, 1, "Portrait"},
                          Case{ScreenOrientation::PortraitUpsideDown, 2, "PortraitUpsideDown"},
                          Case{ScreenOrientation::LandscapeLeft, 3, "LandscapeLeft"},
                          Case{ScreenOrientation::LandscapeRight, 4, "LandscapeRight"},
                          Case{ScreenOrientation::AutoRotation, 5, "AutoRotation"}}) {
        EXPECT_EQ(static_cast<int>(c.value), c.number) << c.name;
        EXPECT_EQ(platform::ToString(c.value), c.name);
        EXPECT_EQ(platform::Parse<ScreenOrientation>(c.name), c.value) << c.name;
    }
}
