#include "framework/input/SwipeDetector.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/input/InputInstaller.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputSettingsAsset.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"
#include "tests/framework/input/InputFixture.h"
#include "tests/support/TempDir.h"

using framework::InputInstaller;
using framework::InputSettings;
using framework::InputSettingsAsset;
using framework::SwipeDetector;
using platform::Screen;
using platform::Vector2;

namespace swipedetectortest {

struct Swiped {
    Vector2 start;
    Vector2 end;
    Vector2 axis;
};

class SwipeDetectorTest : public ::testing::Test, public inputfixture::InputFixture {
protected:
    SwipeDetectorTest() { UpdateEveryFrame(manager_); }

    // A detector over `settings` whose swipes land in swipes_.
    std::shared_ptr<SwipeDetector> Detect(InputSettings settings = {}) {
        auto detector =
            std::make_shared<SwipeDetector>(manager_, std::make_shared<InputSettings>(settings));
        detector->OnSwipe.Add([this](Vector2 start, Vector2 end) {
            swipes_.push_back({start, end, {}});
        });
        detector->OnSwipeNormalized.Add([this](Vector2 axis) { swipes_.back().axis = axis; });
        return detector;
    }

    // A swipe whose release comes `frames` frames after its press.
    void SwipeOver(Vector2 from, Vector2 to, int frames) {
        input_.Press(from);
        input_.Hold(frames - 1);
        platform::Input::SetMousePosition(to);
        input_.Release();
    }

    std::optional<Vector2> OnlyAxis() const {
        if (swipes_.size() != 1) return std::nullopt;
        return swipes_.front().axis;
    }

    std::shared_ptr<framework::IInputManager> manager_ = InputInstaller::Manager();
    std::vector<Swiped> swipes_;
};

TEST_F(SwipeDetectorTest, EachDirectionGivesItsAxis) {
    struct Case {
        Vector2 to;
        Vector2 axis;
    };
    const Case cases[] = {
        {{500, 900}, {0, 1}},  {{500, 100}, {0, -1}}, {{900, 500}, {1, 0}},
        {{100, 500}, {-1, 0}}, {{530, 900}, {0, 1}},  // about 4 degrees off up
    };
    const auto detector = Detect();
    for (const Case& c : cases) {
        swipes_.clear();
        input_.Swipe({500, 500}, c.to, 0.5);
        ASSERT_EQ(swipes_.size(), 1u) << "to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(swipes_[0].start, Vector2(500, 500));
        EXPECT_EQ(swipes_[0].end, c.to);
        EXPECT_EQ(swipes_[0].axis, c.axis);
    }
}

TEST_F(SwipeDetectorTest, TheMinimumDistanceIsScaledToTheScreen) {
    Screen::SetResolution(1080, 2340);
    EXPECT_FLOAT_EQ(InputSettings().SwipeMinimumDistance(), 0.3f);
    Screen::SetResolution(1440, 2560);
    EXPECT_FLOAT_EQ(InputSettings().SwipeMinimumDistance(), 0.4f);
    InputSettings landscapeReference;
    landscapeReference.inputResolution = {720, 1280};
    EXPECT_FLOAT_EQ(landscapeReference.SwipeMinimumDistance(), 0.4f)
        << "the shorter side of each counts";
}

TEST_F(SwipeDetectorTest, ASwipeExactlyAtTheLimitsStillCounts) {
    Screen::SetResolution(720, 1280);
    InputSettings settings;
    settings.swipeMinimumDistance = 50.0f;  // 50 screen pixels here
    settings.maxSwipeTimeSeconds = 0.5;     // four frames
    const auto detector = Detect(settings);

    struct Case {
        float length;
        int frames;
        bool counts;
    };
    const Case cases[] = {
        {50.0f, 4, true},   // both exactly at their limit
        {49.5f, 4, false},  // too short
        {50.0f, 5, false},  // too slow
        {50.0f, 1, true},
    };
    for (const Case& c : cases) {
        swipes_.clear();
        SwipeOver({100, 100}, {100, 100 + c.length}, c.frames);
        EXPECT_EQ(swipes_.size(), c.counts ? 1u : 0u)
            << c.length << " px over " << c.frames << " frames";
    }
}

TEST_F(SwipeDetectorTest, TheDefaultLimitsOnATallScreen) {
    Screen::SetResolution(1080, 2340);
    const auto detector = Detect();
    SwipeOver({10, 10}, {10, 10.3f}, 8);  // 0.3 px in exactly one second
    EXPECT_EQ(OnlyAxis(), Vector2(0, 1));
    swipes_.clear();
    SwipeOver({10, 10}, {10, 10.25f}, 8);
    EXPECT_TRUE(swipes_.empty());
}

TEST_F(SwipeDetectorTest, DiagonalsNeedALowerThreshold) {
    {
        const auto detector = Detect();
        input_.Swipe({100, 100}, {400, 400}, 0.25);
        EXPECT_TRUE(swipes_.empty()) << "45 degrees is not within the default 0.9";
    }
    InputSettings loose;
    loose.directionThreshold = 0.5f;
    const auto detector = Detect(loose);
    input_.Swipe({100, 100}, {400, 400}, 0.25);
    EXPECT_EQ(OnlyAxis(), Vector2(0, 1)) << "up is tried before right";
    swipes_.clear();
    input_.Swipe({400, 400}, {100, 100}, 0.25);
    EXPECT_EQ(OnlyAxis(), Vector2(0, -1)) << "down is tried before left";
}

TEST_F(SwipeDetectorTest, ASwipeWhollyOverTheUiRaisesNothing) {
    AddUiPanel();
    const auto detector = Detect();
    input_.Swipe({20, 20}, {20, 180}, 0.25);
    EXPECT_TRUE(swipes_.empty());
    input_.Swipe({20, 20}, {20, 600}, 0.25);
    EXPECT_EQ(OnlyAxis(), Vector2(0, 1)) << "started over the UI, ended outside it";
    swipes_.clear();
    input_.Swipe({20, 600}, {20, 100}, 0.25);
    EXPECT_EQ(OnlyAxis(), Vector2(0, -1)) << "started outside, ended over the UI";
}

TEST_F(SwipeDetectorTest, AnEndWithoutAStartUsesTheLastStart) {
    const auto detector = Detect();
    input_.Swipe({500, 500}, {500, 900}, 0.25);
    swipes_.clear();
    // Only the release reaches the detector: it pairs with the earlier press.
    manager_->OnEndInput().Raise({900, 500}, false);
    ASSERT_EQ(swipes_.size(), 1u);
    EXPECT_EQ(swipes_[0].start, Vector2(500, 500));
    EXPECT_EQ(swipes_[0].axis, Vector2(1, 0));
}

TEST_F(SwipeDetectorTest, ADisposedDetectorHearsNothing) {
    const auto detector = Detect();
    detector->Dispose();
    detector->Dispose();
    input_.Swipe({500, 500}, {500, 900}, 0.25);
    EXPECT_TRUE(swipes_.empty());
    EXPECT_EQ(manager_->OnStartInput().Count(), 0u);
    EXPECT_EQ(manager_->OnEndInput().Count(), 0u);
}

class InputInstallerTest : public ::testing::Test {
protected:
    InputInstallerTest() { InputInstaller::ResetStatic(); }
    ~InputInstallerTest() override {
        InputInstaller::ResetStatic();
        platform::Resources::Reset();
    }
};

TEST_F(InputInstallerTest, TheShippedSettingsAssetHoldsTheDefaults) {
    const auto settings = InputInstaller::LoadDefaultSettingsFromResources();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(InputInstaller::Settings(), settings);
    EXPECT_EQ(settings->inputResolution, Vector2(1280, 720));
    EXPECT_EQ(settings->swipeMinimumDistance, 0.2f);
    EXPECT_EQ(settings->DirectionThreshold(), 0.9f);
    EXPECT_EQ(settings->MaxSwipeTimeSeconds(), 1.0);
}

TEST_F(InputInstallerTest, ARegisteredAssetComesBeforeTheFile) {
    auto asset = std::make_shared<InputSettingsAsset>();
    asset->inputSettings->directionThreshold = 0.7f;
    platform::Resources::RegisterAsset<InputSettingsAsset>("InputSettings", asset);
    EXPECT_EQ(InputInstaller::LoadDefaultSettingsFromResources(), asset->inputSettings);
}

TEST_F(InputInstallerTest, AMissingAssetRaisesTheArgumentNullError) {
    testsupport::TempDir empty;
    platform::Resources::SetFolder(empty.Path());
    try {
        InputInstaller::LoadDefaultSettingsFromResources();
        FAIL() << "no asset, no error";
    } catch (const platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "InputSettings");
        EXPECT_EQ(error.Message(), "Can't load SO settings. Path to so: InputSettings");
    }
    EXPECT_EQ(InputInstaller::Settings(), nullptr);
    EXPECT_THROW(InputInstaller::Swipe(InputInstaller::Manager()), platform::ArgumentNullException)
        << "a swipe detector needs the settings loaded first";
}

TEST_F(InputInstallerTest, AnAssetFileKeepsTheDefaultsItLeavesOutAndRefusesWrongKinds) {
    testsupport::TempDir folder;
    std::ofstream(folder.Path() / "InputSettings.json")
        << R"({"inputSettings": {"maxSwipeTimeSeconds": 0.75}})";
    platform::Resources::SetFolder(folder.Path());
    const auto settings = InputInstaller::LoadDefaultSettingsFromResources();
    EXPECT_EQ(settings->MaxSwipeTimeSeconds(), 0.75);
    EXPECT_EQ(settings->swipeMinimumDistance, 0.2f);
    EXPECT_NE(InputInstaller::Swipe(InputInstaller::Manager()), nullptr);

    for (const char* text : {"[]", "not json", R"({"inputSettings": 3})",
                             R"({"inputSettings": {"directionThreshold": "high"}})"})
        EXPECT_THROW(InputSettingsAsset::FromJson(text), platform::FormatException) << text;
}

}  // namespace swipedetectortest
