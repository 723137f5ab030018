#include "framework/components/EditorOnly.h"

#include <gtest/gtest.h>

#include "framework/components/CheckForNullEditorProvider.h"
#include "framework/components/RaycastBypassEditorUI.h"
#include "platform/core/Exception.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using platform::SceneObject;

namespace editoronlytest {

TEST(EditorOnlyTest, EditorMarkersRefuseADeviceBuild) {
    testsupport::SceneScope scope;
    testsupport::ScopedLogCapture capture;
    SceneObject::CreateUI("Panel").AddComponent<framework::RaycastBypassEditorUI>();
    SceneObject::Create("Checks").AddComponent<framework::CheckForNullEditorProvider>();
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, platform::LogType::Exception);
    EXPECT_EQ(entries[0].text,
              "ArgumentException: \"Panel\" has editor only \"RaycastBypassEditorUI\" component.");
    EXPECT_EQ(entries[1].text,
              "ArgumentException: \"Checks\" has editor only \"CheckForNullEditorProvider\" "
              "component.");
}

TEST(EditorOnlyTest, TheErrorIsAnArgumentError) {
    testsupport::SceneScope scope;
    SceneObject& object = SceneObject::CreateUI("Panel");
    object.SetActive(false);
    auto& marker = object.AddComponent<framework::RaycastBypassEditorUI>();
    try {
        framework::ThrowIfNotInEditor(marker);
        FAIL() << "a device build has no editor";
    } catch (const platform::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "\"Panel\" has editor only \"RaycastBypassEditorUI\" component.");
    }
}

TEST(EditorOnlyTest, TheNullCheckerListsTheCheckedLibraries) {
    testsupport::SceneScope scope;
    SceneObject& object = SceneObject::Create("Checks");
    object.SetActive(false);
    auto& checker = object.AddComponent<framework::CheckForNullEditorProvider>();
    EXPECT_EQ(checker.Accessible(), (std::vector<std::string>{"hub", "ZuzuDeriVuz"}));
    EXPECT_FALSE(checker.EnableClassPath());
    EXPECT_TRUE(checker.Components().empty());
}

}  // namespace editoronlytest
