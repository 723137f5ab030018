#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/GameHubCommand.h"
#include "framework/windows/WindowsManager.h"
#include "hub/hosting/IDebugWebGame.h"
#include "hub/hosting/IWebGame.h"
#include "hub/hosting/WebViewProvider.h"
#include "hub/ui/IHubBoot.h"
#include "hub/ui/INetworkReachability.h"
#include "hub/ui/WindowsConductorUI.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/playreview/SimulatedReviewManager.h"
#include "platform/ui/PointerDriver.h"
#include "tests/support/SceneScope.h"

namespace uitest {

// The hub state machine as the windows see it: counts the boots asked for.
class CountingBoot final : public hub::IHubBoot {
public:
    void Boot() override {
        ++boots;
        if (onBoot) onBoot();
    }
    int boots = 0;
    std::function<void()> onBoot;
};

// The network watcher's reachability, set by the test.
class SwitchedNetwork final : public hub::INetworkReachability {
public:
    bool HasNetwork() const override { return online; }
    bool online = true;
};

// A hosted game for the web game provider: records Close.
class ClosingWebGame final : public hub::IWebGame, public hub::IDebugWebGame {
public:
    void SendToGame(Quorvane::GameHubCommand, const std::string&) override {}
    void Close() override { ++closed; }
    platform::Event<>& OnPluginStarted() override { return started; }
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent() override {
        return command;
    }
    platform::Event<float>& OnProgressValue() override { return progress; }
    platform::Event<int, const std::string&>& OnLog() override { return log; }
    void DebugEnable() override {}
    void DebugSpyOnLoad(float) override {}
    void DebugSetActiveToolbar(bool) override {}
    void SimulateReceiveCommandFromGame(Quorvane::GameHubCommand, const std::optional<std::string>&) override {}

    int closed = 0;

private:
    platform::Event<> started;
    platform::Event<Quorvane::GameHubCommand, const std::optional<std::string>&> command;
    platform::Event<float> progress;
    platform::Event<int, const std::string&> log;
};

// The hub's windows as the main scene builds them: the framework's stacked
// windows manager over the registered templates, mediators built by the
// container, and the conductor in front of it.
class HubWindowsFixture : public ::testing::Test {
protected:
    // `bind` adds a test's own bindings before the container starts.
    explicit HubWindowsFixture(const std::function<void(platform::DiContainer&)>& bind = {});
    ~HubWindowsFixture() override;

    // Runs a frame so new buttons are wired, then taps the object's centre.
    void Tap(const platform::SceneObject& target);
    // The named object below the root, depth first (fails the test when missing).
    static platform::SceneObject& Find(platform::SceneObject& root, const std::string& name);
    // After a frame (closed windows go at its end): the windows under the
    // windows root, bottom of the stack first, by template name.
    std::vector<std::string> OpenWindows();

    testsupport::SceneScope scope;
    std::shared_ptr<CountingBoot> boot = std::make_shared<CountingBoot>();
    std::shared_ptr<SwitchedNetwork> network = std::make_shared<SwitchedNetwork>();
    std::shared_ptr<platform::SimulatedReviewManager> review = std::make_shared<platform::SimulatedReviewManager>();
    std::shared_ptr<hub::WebViewProvider> provider = std::make_shared<hub::WebViewProvider>();
    platform::DiContainer container;
    std::shared_ptr<framework::IWindowsManager> manager;
    std::shared_ptr<hub::WindowsConductorUI> conductor;
    platform::PointerDriver pointer{&scope.Frames()};
};

}  // namespace uitest
