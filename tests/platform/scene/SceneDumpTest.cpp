#include "platform/scene/SceneDump.h"

#include <gtest/gtest.h>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/SceneScope.h"

using namespace platform;

namespace scenedumptest {

class Caption : public Component {
public:
    std::string Describe() const override { return "Caption \"Play\""; }
};

TEST(SceneDumpTest, ShowsNamesActiveFlagsRectsAndComponentStates) {
    testsupport::SceneScope scope;
    auto& root = SceneObject::CreateUI("Root");
    root.GetRectTransform()->SetAnchoredPosition({540, 960});
    root.GetRectTransform()->SetSizeDelta({1080, 1920});
    auto& button = SceneObject::CreateUI("Button", &root.GetTransform());
    button.AddComponent<Caption>();
    auto& hidden = SceneObject::Create("Hidden", &root.GetTransform());
    hidden.SetActive(false);
    SceneObject::Create("Inner", &hidden.GetTransform());

    EXPECT_EQ(SceneDump::Dump(root),
              "Root | rect=(0, 0, 1080x1920)\n"
              "  Button | rect=(490, 910, 100x100) | Caption \"Play\"\n"
              "  Hidden (inactive)\n"
              "    Inner\n");
    EXPECT_EQ(SceneDump::DumpAll().rfind("Scene Untitled\nRoot", 0), 0u);
}

}  // namespace scenedumptest
