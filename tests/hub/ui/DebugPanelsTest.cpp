/*
 * Runs the debug panel host on a real container and a temporary folder, and checks its tabs, the
 * checks on a local build and the checks on typed addresses. Host builds the UI root and the
 * director, and Panel, X and FolderToast work only after it. Panel fetches a mediator by its tab,
 * X tells where that panel stands, and Toast reads the message it shows. Tab changes start
 * animations, which the tests finish by advancing the frames themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/assets/IFactorySceneObjects.h"
#include "framework/windows/IMediatorInstantiator.h"
#include "framework/windows/UIRootTemplate.h"
#include "hub/localgames/DirectoryGameComparer.h"
#include "hub/runtime/ContainerMediatorInstantiator.h"
#include "hub/runtime/ContainerObjectFactory.h"
#include "hub/ui/debug/DebugFolderWindowMediator.h"
#include "hub/ui/debug/DebugRemoteDemoZipWindowMediator.h"
#include "hub/ui/debug/DebugRemoteGameWindowMediator.h"
#include "hub/ui/debug/DebugRemoteZipGameWindowMediator.h"
#include "hub/ui/debug/DebugScrollerDirector.h"
#include "hub/ui/debug/RemoteGameAddress.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Screen.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScopedLogCapture.h"
#include "tests/support/ScreenshotFolder.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using hub::PanelType;

// The debug panel host over a real cache folder, under the hub's UI root.
class DebugPanelsTest : public ::testing::Test {
protected:
    // At the design's size one screen width is one canvas width, which is how
    // far the tab manager parks its panels.
    static constexpr int Width = 1080;

    // The storage paths are set before Host builds the panels, because that is when the debug
    // folder is created or found. With the temporary path in place, a test starts without files
    // from earlier runs.
    DebugPanelsTest() {
        platform::Screen::SetResolution(Width, 1920);
        platform::Application::SetPersistentDataPath(data.Path());
        platform::PlayerPrefs::SetStorageFolder(data.Path());
        // Non-owning: a container holding itself would never be freed.
        container->Bind<platform::DiContainer>().FromInstance(
            std::shared_ptr<platform::DiContainer>(std::shared_ptr<void>(), container.get()));
        container->Bind<framework::IMediatorInstantiator>().To<hub::ContainerMediatorInstantiator>().AsSingle();
        container->Bind<framework::IFactorySceneObjects>().To<hub::ContainerObjectFactory>().AsSingle();
        // Bound as the fixture's own instance, so that a test can ask the same cache for the
        // record of the debug folder.
        container->Bind<hub::IDirectoryGameComparer>().FromInstance(cache);
        container->Start();
    }
    // The host goes first, while the paths, the container and the scene are still there. The paths
    // are static settings that outlast the fixture, so they are cleared before the temporary
    // folder is removed along with the members.
    ~DebugPanelsTest() override {
        host.reset();
        platform::PlayerPrefs::SetStorageFolder({});
        platform::Application::SetPersistentDataPath({});
    }

    // Call it before the other helpers, which read the host. A test that prepares the disk does so
    // before this call, because the folder panel's first message is already up when it returns.
    hub::DebugScrollerDirector& Host() {
        auto* root = platform::Resources::Instantiate(framework::UIRootTemplate::Key);
        host = std::make_unique<hub::DebugScrollerDirector>(container, &root->GetTransform());
        scope.Step();
        return *host;
    }
    // The mediator type has to match the tab, and a mismatch is reported with the tab's name.
    template <typename TMediator>
    TMediator& Panel(PanelType tab) {
        auto* panel = dynamic_cast<TMediator*>(host->Panel(tab));
        EXPECT_NE(panel, nullptr) << platform::ToString(tab);
        return *panel;
    }
    // The result is 0 for the panel in view, Width for one parked to the right and -Width for one
    // parked to the left.
    template <typename TMediator>
    float X(PanelType tab) {
        return Panel<TMediator>(tab).View()->GetRectTransform()->AnchoredPosition().x;
    }
    // An empty result means that no message is showing. Text left in a hidden informer does not
    // count, so an old message is not taken for a new one.
    static std::string Toast(const hub::InformedText* informer) {
        return informer && informer->Object().ActiveSelf() ? informer->_sourceText->Text() : std::string();
    }
    std::string FolderToast() { return Toast(Panel<hub::DebugFolderWindowMediator>(PanelType::LocalFolder).View()->_informed.Get()); }
    fs::path Folder() const { return data.Path() / std::string(hub::DebugGameIds::DebugFolderId); }

    // Declared first and so destroyed last: the folder outlives the scene, the container, the
    // cache and the host.
    testsupport::TempDir data;
    testsupport::SceneScope scope;
    std::shared_ptr<platform::DiContainer> container = std::make_shared<platform::DiContainer>();
    std::shared_ptr<hub::DirectoryGameComparer> cache = std::make_shared<hub::DirectoryGameComparer>();
    std::unique_ptr<hub::DebugScrollerDirector> host;
    // Takes the frames from the scope, which therefore has to be declared above it.
    platform::PointerDriver pointer{&scope.Frames()};
};

TEST_F(DebugPanelsTest, TabsBringTheirPanelsInAndMoveThePreviousAside) {
    Host();
    using Folder = hub::DebugFolderWindowMediator;
    using Address = hub::DebugRemoteGameWindowMediator;
    EXPECT_FLOAT_EQ(X<Address>(PanelType::RemoteGameUrl), Width) << "no panel in view at first";
    EXPECT_FLOAT_EQ(X<Folder>(PanelType::LocalFolder), Width);

    host->ClickOpenTab(PanelType::RemoteGameUrl);
    EXPECT_FLOAT_EQ(X<Address>(PanelType::RemoteGameUrl), 0);
    EXPECT_GT(platform::Tweens::TotalActiveTweens(), 0) << "the bar animates to the tab";
    // Half a second lets the bar's animation end. Without it, the zero count after the repeated
    // click could not show that this click started nothing.
    scope.Frames().Advance(0.5);

    host->ClickOpenTab(PanelType::RemoteGameUrl);
    EXPECT_FLOAT_EQ(X<Address>(PanelType::RemoteGameUrl), 0);
    EXPECT_EQ(platform::Tweens::TotalActiveTweens(), 0) << "the tab in view changes nothing";

    // The side a panel leaves to depends on the order of the tabs. The folder tab comes after the
    // address tab, so the address panel goes to -1080; on the way back the folder panel goes to
    // 1080.
    host->ClickOpenTab(PanelType::LocalFolder);
    EXPECT_FLOAT_EQ(X<Folder>(PanelType::LocalFolder), 0);
    EXPECT_FLOAT_EQ(X<Address>(PanelType::RemoteGameUrl), -Width) << "the folder panel comes later";
    host->ClickOpenTab(PanelType::RemoteGameUrl);
    EXPECT_FLOAT_EQ(X<Address>(PanelType::RemoteGameUrl), 0);
    EXPECT_FLOAT_EQ(X<Folder>(PanelType::LocalFolder), Width);
}

TEST_F(DebugPanelsTest, ATapOnTheBarOpensThatPanel) {
    Host();
    scope.Step();
    auto* bar = dynamic_cast<hub::ControlPanelSwitcher*>(host->Switcher());
    ASSERT_NE(bar, nullptr);
    // Later siblings are drawn over earlier ones, so the bar has to be its parent's last child.
    EXPECT_EQ(&bar->Object(), &bar->Object().Parent()->Children().back()->GetTransform().Object())
        << "the bar is drawn over the panels";
    // Goes through the pointer, so the tab must really be reachable on screen, which a direct
    // ClickOpenTab would not show.
    pointer.Tap(bar->_switcherConfiguration.GetTabByType(PanelType::RemoteGameZip)->_root->Object());
    EXPECT_FLOAT_EQ(X<hub::DebugRemoteZipGameWindowMediator>(PanelType::RemoteGameZip), 0);
}

TEST_F(DebugPanelsTest, EveryPanelHasItsHostSoPanelsCanOpenEachOther) {
    Host();
    auto& address = Panel<hub::DebugRemoteGameWindowMediator>(PanelType::RemoteGameUrl);
    host->ClickOpenTab(PanelType::RemoteGameUrl);
    scope.Frames().Advance(0.5);
    // Asks through the address panel's mediator and not through the host, which works only if the
    // panel was given its host.
    address.ProcessOpenWindow(PanelType::LocalFolder);
    EXPECT_FLOAT_EQ(X<hub::DebugFolderWindowMediator>(PanelType::LocalFolder), 0);
    auto& folderBar = *Panel<hub::DebugFolderWindowMediator>(PanelType::LocalFolder).View()->_switcher;
    scope.Frames().Advance(0.5);
    const auto& tabs = folderBar._switcherConfiguration;
    // The cast serves the call to GetTabByType alone; the tab sizes are only read.
    auto& config = const_cast<hub::SwitcherConfiguration<PanelType>&>(tabs);
    // The selected tab is the wider one, so comparing widths tells which tab the bar stands on.
    // The half second above lets the sizes settle.
    EXPECT_GT(config.GetTabByType(PanelType::LocalFolder)->_root->SizeDelta().x,
              config.GetTabByType(PanelType::RemoteGameUrl)->_root->SizeDelta().x)
        << "the folder panel's own bar went from the address tab to its own";

    // The demo panel was never brought into view, and it can still open another one.
    Panel<hub::DebugRemoteDemoZipWindowMediator>(PanelType::RemoteDemoZip).ProcessOpenWindow(PanelType::RemoteGameZip);
    EXPECT_FLOAT_EQ(X<hub::DebugRemoteZipGameWindowMediator>(PanelType::RemoteGameZip), 0);
}

TEST_F(DebugPanelsTest, ValuesOutsideThePanelsAreOutOfRange) {
    Host();
    struct Case {
        std::function<void()> call;
        std::string param;
    };
    // 9 is no panel's value. In the second case the other argument is valid, so the error can only
    // be about the opened panel, and the expected parameter name confirms it.
    const std::vector<Case> cases{{[this] { host->ClickOpenTab(static_cast<PanelType>(9)); }, "tab"},
                                  {[this] { host->OpenPanel(static_cast<PanelType>(9), PanelType::LocalFolder); },
                                   "opened"}};
    for (const auto& [call, param] : cases) {
        try {
            call();
            // Records the failure without leaving the test, so the remaining case still runs.
            ADD_FAILURE() << "no error for " << param;
        } catch (const platform::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), param);
        }
    }
}

TEST_F(DebugPanelsTest, TheFolderPanelChecksTheBuildInARealFolder) {
    Host();
    // These are assertions because the steps below write into the folder. They then add one thing
    // at a time, so the message moves from the missing page to the missing build and then to
    // success.
    ASSERT_TRUE(fs::is_directory(Folder())) << "a fresh install gets the empty folder and its record";
    ASSERT_TRUE(cache->Has(std::string(hub::DebugGameIds::DebugFolderId)));
    auto& folder = Panel<hub::DebugFolderWindowMediator>(PanelType::LocalFolder);
    using Action = hub::DebugFolderWindowAction;

    folder.ProceedButtonAction(Action::VerifyFolder);
    EXPECT_EQ(FolderToast(), "index.html not found in root");

    // The stream is a temporary and closes at the end of this statement, so the page is on disk
    // before the next check.
    std::ofstream(Folder() / "index.html") << "<html></html>";
    folder.ProceedButtonAction(Action::VerifyFolder);
    EXPECT_EQ(FolderToast(), "WebGL Build not found");
    // Loading makes the same check as verifying and puts "Folder Error!" before the reason.
    folder.ProceedButtonAction(Action::LoadFolderGame);
    EXPECT_EQ(FolderToast(), "Folder Error! WebGL Build not found");

    // An empty Build directory is enough for both actions; this test puts no build files in it.
    fs::create_directory(Folder() / "Build");
    folder.ProceedButtonAction(Action::VerifyFolder);
    EXPECT_EQ(FolderToast(), "Success Verify");
    // Starts here so that the count below covers this one load.
    testsupport::ScopedLogCapture log;
    folder.ProceedButtonAction(Action::LoadFolderGame);
    EXPECT_EQ(FolderToast(), "Success Load");
    EXPECT_EQ(log->CountContaining("OPEN LOADER"), 1u);

    folder.ProceedButtonAction(Action::Reset);
    EXPECT_EQ(FolderToast(), "Success Reset");
    // Reset empties the folder but leaves it in place, ready for the next build.
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_TRUE(fs::is_empty(Folder())) << "the build went with the reset";
}

TEST_F(DebugPanelsTest, AFolderDeletedOutsideNeedsAReset) {
    Host();
    auto& folder = Panel<hub::DebugFolderWindowMediator>(PanelType::LocalFolder);
    // Only the folder goes; the cache is not told, so its record stays. The next test has the
    // opposite case, a folder without a record.
    fs::remove_all(Folder());
    for (const auto action : {hub::DebugFolderWindowAction::LoadFolderGame, hub::DebugFolderWindowAction::VerifyFolder}) {
        folder.ProceedButtonAction(action);
        EXPECT_EQ(FolderToast(), "Folder Error! Try Reset First");
    }
    folder.ProceedButtonAction(hub::DebugFolderWindowAction::Reset);
    EXPECT_EQ(FolderToast(), "Success Reset");
    EXPECT_TRUE(fs::is_directory(Folder()));
    EXPECT_THROW(folder.ProceedButtonAction(hub::DebugFolderWindowAction::Unknown),
                 platform::ArgumentOutOfRangeException);
}

TEST_F(DebugPanelsTest, AFolderOnDiskWithoutItsRecordIsShownNotThrown) {
    // Made before Host, so the panels find a folder that the cache knows nothing about.
    fs::create_directory(Folder());
    Host();
    EXPECT_EQ(FolderToast(), "Folder already exists: " + std::string(hub::DebugGameIds::DebugFolderId));
    EXPECT_NE(host->Panel(PanelType::RemoteGameUrl), nullptr) << "the host was built whole";
    auto& folder = Panel<hub::DebugFolderWindowMediator>(PanelType::LocalFolder);
    // Reset does not get past this state: it ends with the same message as the start.
    folder.ProceedButtonAction(hub::DebugFolderWindowAction::Reset);
    EXPECT_EQ(FolderToast(), "Folder already exists: " + std::string(hub::DebugGameIds::DebugFolderId));
}

TEST_F(DebugPanelsTest, TheAddressPanelsAcceptOnlyWholeWebAddresses) {
    Host();
    // check is what IsValidUrl returns and accepted is whether Load goes ahead. They differ for
    // the entry without a scheme, which passes IsValidUrl and is still refused by Load.
    struct Case {
        std::string typed;
        bool check;
        bool accepted;
    };
    const std::vector<Case> cases{
        {"", false, false},
        {"   ", false, false},
        {"ftp://h", false, false},
        {"ftp://games.example/x.zip", false, false},
        {"games.example/play", true, false},
        {"https://games.example/play?id=1", true, true},
        {"http://127.0.0.1:8080/index.html", true, true},
        {"HTTPS://games.example/", true, true},
        {"javascript:alert(1)", false, false},
        {"https://", false, false},
    };
    auto& address = Panel<hub::DebugRemoteGameWindowMediator>(PanelType::RemoteGameUrl);
    auto& archive = Panel<hub::DebugRemoteZipGameWindowMediator>(PanelType::RemoteGameZip);
    for (const auto& [typed, check, accepted] : cases) {
        EXPECT_EQ(hub::DebugRemoteGameWindowMediator::IsValidUrl(typed), check) << "'" << typed << "'";
        for (auto* view : std::vector<hub::DebugRemotePanelViewUI<hub::DebugRemoteGameWindowButtonUI>*>{address.View()}) {
            view->_input->SetText(typed);
            // Hides the message of the previous case. Toast then gives an empty string unless this
            // load shows a new one, which is how an accepted address is recognised.
            view->_informed->Object().SetActive(false);
            // A new capture for each case, so the count is 1 or 0 for this address and does not
            // add up over the table.
            testsupport::ScopedLogCapture log;
            address.ProceedButtonAction(hub::DebugRemoteGameWindowAction::Load);
            EXPECT_EQ(Toast(view->_informed.Get()), accepted ? "" : "Input URL not valid") << "'" << typed << "'";
            EXPECT_EQ(log->CountContaining("OPEN LOADER"), accepted ? 1u : 0u) << "'" << typed << "'";
        }
        // The archive panel has to judge the same addresses in the same way, though only its
        // message is checked.
        archive.View()->_input->SetText(typed);
        archive.View()->_informed->Object().SetActive(false);
        archive.ProceedButtonAction(hub::DebugRemoteZipGameWindowAction::Load);
        EXPECT_EQ(Toast(archive.View()->_informed.Get()), accepted ? "" : "Input URL not valid") << "'" << typed << "'";
    }
}

TEST_F(DebugPanelsTest, TheDemoArchivePanelIsNotReadyYet) {
    Host();
    auto& demo = Panel<hub::DebugRemoteDemoZipWindowMediator>(PanelType::RemoteDemoZip);
    // Load is a known action here and answers with a notice, while Unknown below throws.
    demo.ProceedButtonAction(hub::DebugRemoteDemoZipWindowAction::Load);
    EXPECT_EQ(Toast(demo.View()->_informed.Get()), "Now Demo zip in development");
    EXPECT_THROW(demo.ProceedButtonAction(hub::DebugRemoteDemoZipWindowAction::Unknown),
                 platform::ArgumentOutOfRangeException);
}

TEST_F(DebugPanelsTest, ThePanelsAsDrawn) {
    Host();
    for (const auto& [tab, name] : std::vector<std::pair<PanelType, std::string>>{
             {PanelType::LocalFolder, "DebugFolderPanel"}, {PanelType::RemoteGameUrl, "DebugRemoteGamePanel"}}) {
        host->ClickOpenTab(tab);
        // Lets the bar finish moving, so the picture shows the panel at rest.
        scope.Frames().Advance(0.5);
        // Checks only that the picture was saved; nothing compares it with an earlier one.
        EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), name));
    }
}

}  // namespace
