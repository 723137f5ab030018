#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>

#include "framework/pools/ObjectPoolInstaller.h"
#include "framework/pools/ObjectPoolProfiler.h"
#include "framework/pools/ObjectPoolProfilerProvider.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/SceneObject.h"
#include "tests/framework/pools/FakeSceneObjectFactory.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using framework::ObjectPoolProfiler;
using framework::ObjectPoolProfilerProvider;
using platform::SceneObject;
using PoolMap = std::map<int, int>;

class ObjectPoolProfilerTest : public ::testing::Test {
protected:
    testsupport::SceneScope scope;
    std::shared_ptr<framework::IObjectPoolManager> manager = framework::ObjectPoolInstaller::Key(
        std::make_shared<poolfixtures::FakeSceneObjectFactory>(), nullptr, 1);
    PoolMap pools;
};

TEST_F(ObjectPoolProfilerTest, WithoutARootOnlyWarns) {
    testsupport::ScopedLogCapture capture;
    ObjectPoolProfilerProvider provider(nullptr);
    EXPECT_EQ(&provider.Initialize(manager.get(), &pools), &provider);
    provider.Update();
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].type, platform::LogType::Warning);
    EXPECT_EQ(entries[0].text, "Cannot add profiler without root object");
}

TEST_F(ObjectPoolProfilerTest, InitializeAttachesAProfilerAndAssignsThePools) {
    SceneObject& root = SceneObject::Create("Pool");
    ObjectPoolProfilerProvider provider(&root.GetTransform());
    int poolUpdates = 0;
    int structureUpdates = 0;
    ObjectPoolProfiler* heard = nullptr;
    provider.Initialize(manager.get(), &pools);
    auto* profiler = root.GetComponent<ObjectPoolProfiler>();
    ASSERT_NE(profiler, nullptr);
    EXPECT_EQ(std::any_cast<framework::IObjectPoolManager*>(profiler->PoolManager()),
              manager.get());
    EXPECT_EQ(std::any_cast<PoolMap*>(profiler->PoolContainer()), &pools);

    profiler->OnPoolUpdate.Add([&](ObjectPoolProfiler& p) {
        heard = &p;
        ++poolUpdates;
    });
    profiler->OnPoolStructureUpdate.Add([&] { ++structureUpdates; });
    provider.Update();
    EXPECT_EQ(structureUpdates, 1);

    // A second provider over the same root takes over its profiler.
    ObjectPoolProfilerProvider again(&root.GetTransform());
    again.Initialize(manager.get(), &pools);
    EXPECT_EQ(root.GetComponents<ObjectPoolProfiler>().size(), 1u);
    EXPECT_EQ(heard, profiler);
    EXPECT_EQ(poolUpdates, 1);
}

TEST_F(ObjectPoolProfilerTest, AnAssignedViewReceivesTheUpdates) {
    SceneObject& view = SceneObject::Create("View");
    auto& profiler = view.AddComponent<ObjectPoolProfiler>();
    int structureUpdates = 0;
    profiler.OnPoolStructureUpdate.Add([&] { ++structureUpdates; });
    ObjectPoolProfilerProvider provider(nullptr);
    provider.Update();
    EXPECT_EQ(&provider.AssignProfilerView(&profiler), &provider);
    provider.Update();
    profiler.UpdateProfiler();
    EXPECT_EQ(structureUpdates, 2);
}

}  // namespace
