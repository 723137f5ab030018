#include "framework/components/CameraOrthographicScale.h"

#include <gtest/gtest.h>

#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Camera.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using framework::CameraOrthographicScale;
using platform::Camera;
using platform::SceneObject;

namespace cameraorthographicscaletest {

class CameraOrthographicScaleTest : public ::testing::Test {
protected:
    CameraOrthographicScaleTest() {
        SceneObject& object = SceneObject::Create("Main Camera");
        camera = &object.AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetAspect(0.5f);  // 1080 x 2160
        scale = &object.AddComponent<CameraOrthographicScale>();
    }

    testsupport::SceneScope scope;
    Camera* camera = nullptr;
    CameraOrthographicScale* scale = nullptr;
};

TEST_F(CameraOrthographicScaleTest, BlendsBetweenKeepingTheWidthAndTheHeight) {
    EXPECT_FLOAT_EQ(scale->Size(), 4);
    EXPECT_FLOAT_EQ(scale->WidthOrHeight(), 0);
    scale->UpdateScale();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
    scale->SetWidthOrHeight(1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
    scale->SetWidthOrHeight(0.5f);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.25f);
    scale->SetSize(8);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 8.5f);
}

TEST_F(CameraOrthographicScaleTest, TheBlendIsClamped) {
    scale->SetWidthOrHeight(2);
    EXPECT_FLOAT_EQ(scale->WidthOrHeight(), 1);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
    scale->SetWidthOrHeight(-1);
    EXPECT_FLOAT_EQ(scale->WidthOrHeight(), 0);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
}

TEST_F(CameraOrthographicScaleTest, FollowsTheScreenEveryFrameOnlyWhenAsked) {
    scale->UpdateScale();
    camera->SetAspect(0.5625f);
    scope.Step(2);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4.5f);
    scale->autoUpdate = true;
    scope.Step();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 4);
}

TEST_F(CameraOrthographicScaleTest, APerspectiveCameraIsLeftAloneWithAWarning) {
    testsupport::ScopedLogCapture capture;
    camera->SetOrthographic(false);
    camera->SetOrthographicSize(3);
    scale->UpdateScale();
    scale->SetSize(6);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 3);
    EXPECT_FLOAT_EQ(scale->Size(), 6);
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 2u);
    for (const auto& entry : entries) {
        EXPECT_EQ(entry.type, platform::LogType::Warning);
        EXPECT_EQ(entry.text, "Can't update scale in non orthographic camera");
    }
}

TEST_F(CameraOrthographicScaleTest, ScalesAChosenCameraOrFailsWithoutOne) {
    SceneObject& other = SceneObject::Create("Other");
    auto& otherCamera = other.AddComponent<Camera>();
    otherCamera.SetOrthographic(true);
    otherCamera.SetAspect(1);
    scale->cameraComponent = &otherCamera;
    scale->UpdateScale();
    EXPECT_FLOAT_EQ(otherCamera.OrthographicSize(), 4 * 0.5625f);

    auto& lonely = SceneObject::Create("No camera").AddComponent<CameraOrthographicScale>();
    EXPECT_THROW(lonely.UpdateScale(), platform::NullReferenceException);
}

}  // namespace cameraorthographicscaletest
