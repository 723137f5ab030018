#include "platform/di/DiContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "tests/support/ScopedLogCapture.h"

namespace di_lifecycle_test {

using platform::DiContainer;
using Lines = std::vector<std::string>;

struct Journal {
    Lines lines;
};

// Writes what happens to it into the shared journal, under its own name.
class Recorder : public platform::IInitializable, public platform::IDisposable {
public:
    Recorder(std::shared_ptr<Journal> journal, std::string name)
        : journal_(std::move(journal)), name_(std::move(name)) {
        Write("built");
    }
    void Initialize() override { Write("init"); }
    void Dispose() override { Write("dispose"); }

protected:
    void Write(const std::string& what) { journal_->lines.push_back(what + " " + name_); }

private:
    std::shared_ptr<Journal> journal_;
    std::string name_;
};

class IGamma {
public:
    virtual ~IGamma() = default;
};

class Alpha : public Recorder {
public:
    using Inject = platform::Deps<Journal>;
    using Interfaces = platform::Implements<platform::IInitializable, platform::IDisposable>;
    explicit Alpha(std::shared_ptr<Journal> journal) : Recorder(std::move(journal), "Alpha") {}
};

class Gamma : public Recorder, public IGamma {
public:
    using Inject = platform::Deps<Journal>;
    using Interfaces = platform::Implements<IGamma, platform::IDisposable>;
    explicit Gamma(std::shared_ptr<Journal> journal) : Recorder(std::move(journal), "Gamma") {}
};

class Beta : public Recorder {
public:
    using Inject = platform::Deps<Journal, IGamma>;
    using Interfaces = platform::Implements<platform::IInitializable, platform::IDisposable>;
    Beta(std::shared_ptr<Journal> journal, std::shared_ptr<IGamma>)
        : Recorder(std::move(journal), "Beta") {}
};

class Delta : public Recorder {
public:
    using Inject = platform::Deps<Journal>;
    using Interfaces = platform::Implements<platform::IDisposable>;
    explicit Delta(std::shared_ptr<Journal> journal) : Recorder(std::move(journal), "Delta") {}
};

class FailingDispose : public Recorder {
public:
    using Inject = platform::Deps<Journal>;
    using Interfaces = platform::Implements<platform::IDisposable>;
    explicit FailingDispose(std::shared_ptr<Journal> journal)
        : Recorder(std::move(journal), "FailingDispose") {}
    void Dispose() override { throw platform::InvalidOperationException("cannot let go"); }
};

class Ticker : public platform::ITickable, public platform::ILateTickable {
public:
    using Inject = platform::Deps<Journal>;
    using Interfaces = platform::Implements<platform::ITickable, platform::ILateTickable>;
    explicit Ticker(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Tick() override { journal_->lines.push_back("tick"); }
    void LateTick() override { journal_->lines.push_back("late tick"); }

private:
    std::shared_ptr<Journal> journal_;
};

class FailingTicker : public platform::ITickable {
public:
    using Interfaces = platform::Implements<platform::ITickable>;
    void Tick() override { throw platform::InvalidOperationException("broken tick"); }
};

class IFoo {
public:
    virtual ~IFoo() = default;
    virtual std::string Name() const = 0;
};
class ProjectFoo : public IFoo {
public:
    std::string Name() const override { return "project"; }
};
class SceneFoo : public IFoo {
public:
    std::string Name() const override { return "scene"; }
};
class NeedsFoo {
public:
    using Inject = platform::Deps<IFoo>;
    explicit NeedsFoo(std::shared_ptr<IFoo> foo) : foo(std::move(foo)) {}
    std::shared_ptr<IFoo> foo;
};

class DiContainerLifecycleTest : public ::testing::Test {
protected:
    DiContainerLifecycleTest() { project.Bind<Journal>().FromInstance(journal); }

    platform::FrameDriver driver;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    DiContainer project;
};

TEST_F(DiContainerLifecycleTest, EagerInstancesExistRightAfterStartLazyOnesWaitForUse) {
    project.Bind<IGamma>().To<Gamma>().AsSingle().NonLazy();
    project.Bind<Alpha>().AsSingle();

    EXPECT_TRUE(journal->lines.empty());
    project.Start();
    EXPECT_EQ(journal->lines, Lines{"built Gamma"});
    project.Resolve<Alpha>();
    EXPECT_EQ(journal->lines, (Lines{"built Gamma", "built Alpha"}));
}

TEST_F(DiContainerLifecycleTest, StartHooksRunInBindingOrderAfterEverythingIsBuilt) {
    auto installer = std::make_shared<Recorder>(journal, "Installer");
    journal->lines.clear();
    project.BindInterfacesTo<Beta>().AsSingle();
    project.BindInterfacesTo<Gamma>().AsSingle();
    project.BindInterfacesTo<Alpha>().AsSingle();
    project.Bind<platform::IInitializable>().FromInstance(installer);

    project.Start();
    EXPECT_EQ(journal->lines, (Lines{"built Gamma", "built Beta", "built Alpha", "init Beta",
                                     "init Alpha", "init Installer"}));
}

// Disposal follows creation, not binding order; only what was built and bound
// under the disposable contract is disposed, and one failure stops nothing.
TEST_F(DiContainerLifecycleTest, DisposalRunsInReverseCreationOrder) {
    project.BindInterfacesTo<Alpha>().AsSingle();
    project.BindInterfacesAndSelfTo<FailingDispose>().AsSingle();
    project.BindInterfacesTo<Delta>().AsSingle();
    project.BindInterfacesTo<Gamma>().AsSingle();
    project.Bind<Beta>().AsSingle();
    project.Start();
    project.Resolve<IGamma>();
    project.Resolve<FailingDispose>();
    project.Resolve<Beta>();
    EXPECT_EQ(journal->lines, (Lines{"built Alpha", "init Alpha", "built Gamma",
                                     "built FailingDispose", "built Beta"}));
    journal->lines.clear();
    testsupport::ScopedLogCapture log;

    project.Dispose();
    EXPECT_EQ(journal->lines, (Lines{"dispose Gamma", "dispose Alpha"}));
    EXPECT_TRUE(log->Contains("FailingDispose.Dispose: cannot let go"));
}

TEST_F(DiContainerLifecycleTest, SceneContextResolvesProjectBindingsAndItsOwnOverride) {
    project.Bind<IFoo>().To<ProjectFoo>().AsSingle();
    project.Bind<NeedsFoo>().AsSingle();
    project.Bind<IGamma>().To<Gamma>().AsSingle().NonLazy();
    DiContainer scene(project);
    scene.Bind<IFoo>().To<SceneFoo>().AsSingle();

    scene.Start();
    EXPECT_TRUE(project.IsStarted());
    EXPECT_EQ(journal->lines, Lines{"built Gamma"});
    EXPECT_EQ(scene.Parent(), &project);
    EXPECT_EQ(scene.Resolve<IFoo>()->Name(), "scene");
    EXPECT_EQ(project.Resolve<IFoo>()->Name(), "project");
    EXPECT_EQ(scene.Resolve<Journal>(), journal);
    // A project instance takes its dependencies from the project, whoever asks first.
    EXPECT_EQ(scene.Resolve<NeedsFoo>()->foo->Name(), "project");
    EXPECT_EQ(scene.Resolve<NeedsFoo>(), project.Resolve<NeedsFoo>());
    const auto all = scene.ResolveAll<IFoo>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "scene");
    EXPECT_EQ(all[1]->Name(), "project");
}

TEST_F(DiContainerLifecycleTest, DisposingTheProjectDisposesItsScenesFirst) {
    project.BindInterfacesTo<Alpha>().AsSingle();
    DiContainer scene(project);
    scene.BindInterfacesTo<Gamma>().AsSingle();
    scene.Start();
    scene.Resolve<IGamma>();
    journal->lines.clear();

    project.Dispose();
    EXPECT_EQ(journal->lines, (Lines{"dispose Gamma", "dispose Alpha"}));
    EXPECT_TRUE(scene.IsDisposed());
    EXPECT_EQ(scene.Parent(), nullptr);
    EXPECT_THROW(scene.Resolve<IGamma>(), platform::ObjectDisposedException);
    EXPECT_THROW(project.Resolve<Journal>(), platform::ObjectDisposedException);
}

TEST_F(DiContainerLifecycleTest, TicksRunFromTheFrameLoopUntilDisposal) {
    project.BindInterfacesTo<FailingTicker>().AsSingle();
    project.BindInterfacesTo<Ticker>().AsSingle();
    project.Start();
    testsupport::ScopedLogCapture log;

    driver.Step(2);
    EXPECT_EQ(journal->lines, (Lines{"tick", "late tick", "tick", "late tick"}));
    EXPECT_EQ(log->CountContaining("FailingTicker.Tick: broken tick"), 2u);

    project.Dispose();
    driver.Step();
    EXPECT_EQ(journal->lines.size(), 4u);
    const auto& loop = platform::Engine::Instance().Loop();
    EXPECT_TRUE(loop.GetSteps(platform::FramePhase::Update).empty());
    EXPECT_TRUE(loop.GetSteps(platform::FramePhase::PreLateUpdate).empty());
}

TEST_F(DiContainerLifecycleTest, ASceneContextLeavingScopeStopsItsTicksAndDisposes) {
    project.Start();
    {
        DiContainer scene(project);
        scene.BindInterfacesTo<Ticker>().AsSingle();
        scene.BindInterfacesTo<Gamma>().AsSingle();
        scene.Start();
        scene.Resolve<IGamma>();
        driver.Step();
    }
    driver.Step();
    EXPECT_EQ(journal->lines, (Lines{"built Gamma", "tick", "late tick", "dispose Gamma"}));
}

TEST_F(DiContainerLifecycleTest, MisuseOfTheLifecycleIsRefused) {
    project.Start();
    EXPECT_THROW(project.Start(), platform::InvalidOperationException);
    EXPECT_THROW(project.Bind<IFoo>().To<ProjectFoo>(), platform::InvalidOperationException);
    project.Dispose();
    project.Dispose();
    EXPECT_THROW(project.Start(), platform::ObjectDisposedException);
    EXPECT_THROW(DiContainer{project}, platform::ObjectDisposedException);
}

}  // namespace di_lifecycle_test
