#include "platform/scene/Resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/SceneScope.h"
#include "tests/support/TempDir.h"

using namespace platform;

namespace resourcestest {

// Looks for its child when it wakes, as views wire themselves.
class View : public Component {
public:
    Transform* title = nullptr;
    int awakeCount = 0;

protected:
    void Awake() override {
        ++awakeCount;
        title = GetTransform().Find("Title");
    }
};

SceneObject& BuildWindow(Transform* parent) {
    auto& root = SceneObject::CreateUI("BootHubWindow", parent);
    root.AddComponent<View>();
    root.GetRectTransform()->SetAnchoredPosition({0, 100});
    root.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    SceneObject::CreateUI("Title", &root.GetTransform());
    return root;
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() { Resources::Register("UI/BootHubWindow", &BuildWindow); }
    ~ResourcesTest() override { Resources::Unregister("UI/BootHubWindow"); }

    testsupport::SceneScope scope;
};

TEST_F(ResourcesTest, InstantiateRunsTheBuilderUnderTheParent) {
    auto& root = SceneObject::CreateUI("UIRoot");
    SceneObject* window = Resources::Instantiate("UI/BootHubWindow", &root.GetTransform());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Name(), "BootHubWindow");
    EXPECT_EQ(window->Parent(), &root);
    EXPECT_EQ(window->GetRectTransform()->AnchoredPosition(), Vector2(0, 100));
    auto* view = window->GetComponent<View>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->awakeCount, 1);
    EXPECT_NE(view->title, nullptr) << "woke before its children existed";
}

TEST_F(ResourcesTest, InstantiateWithoutParentGoesToTheActiveScene) {
    SceneObject* window = Resources::Instantiate("UI/BootHubWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetScene(), &SceneManager::ActiveScene());
    EXPECT_TRUE(window->ActiveInHierarchy());
}

TEST_F(ResourcesTest, UnknownKeysGiveNothing) {
    EXPECT_EQ(Resources::Instantiate("UI/Missing"), nullptr);
    EXPECT_EQ(Resources::Load("UI/Missing"), nullptr);
    EXPECT_FALSE(Resources::Has("UI/Missing"));
    EXPECT_TRUE(Resources::Has("UI/BootHubWindow"));
}

TEST_F(ResourcesTest, LoadedTemplatesStayAsleepAndCloneWithTheirPlacement) {
    SceneObject* tmpl = Resources::Load("UI/BootHubWindow");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(Resources::Load("UI/BootHubWindow"), tmpl);
    EXPECT_EQ(tmpl->GetScene(), nullptr);
    EXPECT_TRUE(tmpl->ActiveSelf());
    EXPECT_FALSE(tmpl->ActiveInHierarchy());
    EXPECT_EQ(tmpl->GetComponent<View>()->awakeCount, 0);
    EXPECT_EQ(SceneObject::Find("BootHubWindow"), nullptr);

    tmpl->GetRectTransform()->SetAnchoredPosition({0, 250});
    auto& root = SceneObject::CreateUI("UIRoot");
    SceneObject& clone = SceneObject::Instantiate(*tmpl, &root.GetTransform());
    EXPECT_EQ(clone.Name(), "BootHubWindow(Clone)");
    EXPECT_EQ(clone.Parent(), &root);
    EXPECT_EQ(clone.GetRectTransform()->AnchoredPosition(), Vector2(0, 250));
    EXPECT_EQ(clone.GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(clone.GetComponent<View>()->awakeCount, 1);

    View& cloneView = SceneObject::Instantiate(*tmpl->GetComponent<View>(), &root.GetTransform());
    EXPECT_EQ(cloneView.Object().Parent(), &root);
    EXPECT_NE(&cloneView.Object(), &clone);
}

TEST_F(ResourcesTest, ClonesOfATemplateKeepWhatWasChangedAfterItWasBuilt) {
    SceneObject& adHoc = Resources::MakeTemplate(
        [](Transform* parent) -> SceneObject& { return SceneObject::Create("Item", parent); });
    SceneObject::Create("Added", &adHoc.GetTransform());
    adHoc.AddComponent<View>();
    SceneObject& clone = SceneObject::Instantiate(adHoc);
    EXPECT_EQ(clone.Name(), "Item(Clone)");
    ASSERT_EQ(clone.ChildCount(), 1u);
    EXPECT_EQ(clone.Child(0).Name(), "Added");
    ASSERT_NE(clone.GetComponent<View>(), nullptr);
    EXPECT_EQ(clone.GetComponent<View>()->awakeCount, 1);
}

TEST_F(ResourcesTest, BuildersMustBuildUnderTheGivenParent) {
    Resources::Register("Bad",
                        [](Transform*) -> SceneObject& { return SceneObject::Create("Loose"); });
    EXPECT_THROW(Resources::Instantiate("Bad"), InvalidOperationException);
    Resources::Unregister("Bad");
}

TEST_F(ResourcesTest, RegisteredAssetsAreTyped) {
    struct Settings {
        float duration = 0.5f;
    };
    Resources::RegisterAsset("UI/WindowSettings", std::make_shared<Settings>());
    ASSERT_NE(Resources::LoadAsset<Settings>("UI/WindowSettings"), nullptr);
    EXPECT_EQ(Resources::LoadAsset<Settings>("UI/WindowSettings")->duration, 0.5f);
    EXPECT_EQ(Resources::LoadAsset<std::string>("UI/WindowSettings"), nullptr);
    EXPECT_EQ(Resources::LoadAsset<Settings>("InputSettings"), nullptr);
}

TEST_F(ResourcesTest, TextAssetsAreFilesUnderTheFolder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "UI");
    std::ofstream(dir.Path() / "UI" / "WindowSettings.json") << R"({"moveDuration":0.5})";
    std::ofstream(dir.Path() / "notes.txt") << "hello";
    Resources::SetFolder(dir.Path());

    EXPECT_EQ(Resources::LoadText("UI/WindowSettings"), R"({"moveDuration":0.5})");
    EXPECT_EQ(Resources::LoadText("UI/WindowSettings.json"), R"({"moveDuration":0.5})");
    EXPECT_EQ(Resources::LoadText("notes"), "hello");
    EXPECT_EQ(Resources::LoadBytes("notes")->size(), 5u);
    EXPECT_EQ(Resources::LoadText("InputSettings"), std::nullopt);
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
    EXPECT_EQ(Resources::LoadText("UI"), std::nullopt);
}

TEST_F(ResourcesTest, PathsCannotLeaveTheFolder) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "inside");
    std::ofstream(dir.Path() / "secret.txt") << "outside";
    Resources::SetFolder(dir.Path() / "inside");
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_EQ(Resources::LoadText((dir.Path() / "secret.txt").string()), std::nullopt);
}

TEST_F(ResourcesTest, TheFolderComesFromTheEnvironmentByDefault) {
    ::setenv("HUB_RESOURCES", "/tmp/some-resources", 1);
    EXPECT_EQ(Resources::Folder(), std::filesystem::path("/tmp/some-resources"));
    ::unsetenv("HUB_RESOURCES");
    EXPECT_EQ(Resources::Folder().filename(), "resources");
    Resources::SetFolder("/elsewhere");
    EXPECT_EQ(Resources::Folder(), std::filesystem::path("/elsewhere"));
}

}  // namespace resourcestest

namespace resourcestest {

TEST_F(ResourcesTest, FoldersListTheirFilesWithSubfoldersInPathOrder) {
    testsupport::TempDir dir;
    namespace fs = std::filesystem;
    fs::create_directories(dir.Path() / "Items" / "Old");
    fs::create_directories(dir.Path() / "ItemsExtra");
    fs::create_directories(dir.Path() / "Items" / "Empty");
    std::ofstream(dir.Path() / "Items" / "b.json") << "b";
    std::ofstream(dir.Path() / "Items" / "a.txt") << "a";
    std::ofstream(dir.Path() / "Items" / "Old" / "c.json") << "c";
    std::ofstream(dir.Path() / "ItemsExtra" / "d.json") << "d";
    std::ofstream(dir.Path() / "root.txt") << "r";
    Resources::SetFolder(dir.Path());

    const std::vector<std::string> items{"Items/Old/c.json", "Items/a.txt", "Items/b.json"};
    EXPECT_EQ(Resources::ListFiles("Items"), items);
    EXPECT_EQ(Resources::ListFiles("Items/"), items);
    EXPECT_EQ(Resources::ListFiles("Items/Old"), std::vector<std::string>{"Items/Old/c.json"});
    EXPECT_EQ(Resources::ListFiles(""),
              (std::vector<std::string>{"Items/Old/c.json", "Items/a.txt", "Items/b.json",
                                        "ItemsExtra/d.json", "root.txt"}));
    for (const auto& file : Resources::ListFiles("Items"))
        EXPECT_TRUE(Resources::LoadText(file).has_value()) << file;

    for (const char* none : {"Items/Empty", "Missing", "root.txt", "../", "Items/../..",
                             "/etc"}) {
        SCOPED_TRACE(none);
        EXPECT_TRUE(Resources::ListFiles(none).empty());
    }
}

TEST_F(ResourcesTest, RegisteredAssetsOfATypeAreFoundByFolder) {
    struct Card {
        int id;
    };
    Resources::RegisterAsset("Cards/b", std::make_shared<Card>(Card{2}));
    Resources::RegisterAsset("Cards/a", std::make_shared<Card>(Card{1}));
    Resources::RegisterAsset("Cards/Old/c", std::make_shared<Card>(Card{3}));
    Resources::RegisterAsset("CardsExtra/d", std::make_shared<Card>(Card{4}));
    Resources::RegisterAsset("Cards/text", std::make_shared<std::string>("not a card"));

    const auto ids = [](const std::vector<std::shared_ptr<Card>>& cards) {
        std::vector<int> found;
        for (const auto& card : cards) found.push_back(card->id);
        return found;
    };
    EXPECT_EQ(ids(Resources::LoadAllAssets<Card>("Cards")), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ids(Resources::LoadAllAssets<Card>("Cards/")), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(ids(Resources::LoadAllAssets<Card>("")), (std::vector<int>{3, 1, 2, 4}));
    EXPECT_TRUE(Resources::LoadAllAssets<Card>("Missing").empty());
    EXPECT_EQ(Resources::LoadAllAssets<std::string>("Cards").size(), 1u);
}

}  // namespace resourcestest
