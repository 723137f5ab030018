#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

using namespace platform;

namespace scenemanagertest {

class Farewell : public Component {
public:
    explicit Farewell(std::vector<std::string>& log) : log_(log) {}

protected:
    void OnDestroy() override { log_.push_back(Name()); }

private:
    std::vector<std::string>& log_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        SceneManager::RegisterScene("Menu", [this](Scene&) {
            SceneObject::Create("MenuRoot").AddComponent<Farewell>(destroyed);
        });
        SceneManager::RegisterScene("Game", [this](Scene&) {
            SceneObject::Create("GameRoot").AddComponent<Farewell>(destroyed);
        });
    }

    std::vector<std::string> destroyed;
    testsupport::SceneScope scope;
};

TEST_F(SceneManagerTest, LoadingAScenePutsItsObjectsInIt) {
    Scene& menu = SceneManager::LoadScene("Menu");
    EXPECT_EQ(&SceneManager::ActiveScene(), &menu);
    EXPECT_EQ(menu.Name(), "Menu");
    ASSERT_EQ(menu.RootCount(), 1u);
    EXPECT_EQ(menu.GetRootObjects()[0]->Name(), "MenuRoot");
    EXPECT_EQ(menu.GetRootObjects()[0]->GetScene(), &menu);
}

TEST_F(SceneManagerTest, ASingleLoadDestroysThePreviousSceneButNotKeptObjects) {
    SceneManager::LoadScene("Menu");
    auto& kept = SceneObject::Create("Sdk");
    kept.AddComponent<Farewell>(destroyed);
    SceneObject::DontDestroyOnLoad(kept);
    auto& keptChild = SceneObject::Create("SdkChild", &kept.GetTransform());

    SceneManager::LoadScene("Game");
    EXPECT_EQ(destroyed, (std::vector<std::string>{"MenuRoot"}));
    EXPECT_EQ(SceneManager::GetSceneByName("Menu"), nullptr);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Game");
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_TRUE(keptChild.ActiveInHierarchy());
    EXPECT_EQ(kept.GetScene(), &SceneManager::KeptScene());
    EXPECT_EQ(SceneObject::Find("SdkChild"), &keptChild);
}

TEST_F(SceneManagerTest, AdditiveLoadsKeepTheOpenScenes) {
    SceneManager::LoadScene("Menu");
    Scene& game = SceneManager::LoadScene("Game", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::LoadedScenes().size(), 2u);
    EXPECT_EQ(SceneManager::ActiveScene().Name(), "Menu");
    EXPECT_EQ(game.GetRootObjects()[0]->Name(), "GameRoot");
    EXPECT_TRUE(SceneManager::UnloadScene("Menu"));
    EXPECT_EQ(destroyed, (std::vector<std::string>{"MenuRoot"}));
    EXPECT_EQ(&SceneManager::ActiveScene(), &game);
    EXPECT_FALSE(SceneManager::UnloadScene("Menu"));
}

TEST_F(SceneManagerTest, LoadAndUnloadAreAnnounced) {
    std::vector<std::string> events;
    SceneManager::SceneLoaded().Add([&](Scene& s, LoadSceneMode mode) {
        events.push_back("loaded " + s.Name() + " " + ToString(mode));
    });
    SceneManager::SceneUnloaded().Add([&](Scene& s) { events.push_back("unloaded " + s.Name()); });
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene("Game");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded Menu Single", "unloaded Menu",
                                                "loaded Game Single"}));
}

TEST_F(SceneManagerTest, UnknownKeysAreRefused) {
    EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
    EXPECT_FALSE(SceneManager::HasScene("Nowhere"));
    EXPECT_TRUE(SceneManager::HasScene("Menu"));
}

TEST_F(SceneManagerTest, OnlyRootObjectsCanBeKept) {
    testsupport::ScopedLogCapture capture;
    auto& parent = SceneObject::Create("Parent");
    auto& child = SceneObject::Create("Child", &parent.GetTransform());
    SceneObject::DontDestroyOnLoad(child);
    EXPECT_TRUE(capture->Contains("DontDestroyOnLoad only works for root objects."));
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(SceneManagerTest, ResetDestroysKeptObjectsToo) {
    auto& kept = SceneObject::Create("Kept");
    kept.AddComponent<Farewell>(destroyed);
    SceneObject::DontDestroyOnLoad(kept);
    SceneManager::Reset();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(SceneManager::ActiveScene().Name(), SceneManager::InitialSceneName);
}

}  // namespace scenemanagertest
