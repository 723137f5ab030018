#include "hub/hosting/WebViewProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/hosting/WebGameExceptions.h"
#include "platform/core/Exception.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/EngineLog.h"
#include "platform/webview/ScriptedWebView.h"
#include "platform/webview/WebViewFactory.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::GameProvider;
using hub::WebViewProvider;
using Quorvane::GameHubCommand;

// A hosted game the test plays: it raises what a host raises and records Close.
class FakeWebGame final : public hub::IWebGame, public hub::IDebugWebGame {
public:
    void SendToGame(GameHubCommand, const std::string&) override {}
    void Close() override { ++closed; }
    platform::Event<>& OnPluginStarted() override { return started; }
    platform::Event<GameHubCommand, const std::optional<std::string>&>& OnReceiveEvent() override {
        return command;
    }
    platform::Event<float>& OnProgressValue() override { return progress; }
    platform::Event<int, const std::string&>& OnLog() override { return log; }

    void DebugEnable() override {}
    void DebugSpyOnLoad(float) override {}
    void DebugSetActiveToolbar(bool) override {}
    void SimulateReceiveCommandFromGame(GameHubCommand, const std::optional<std::string>&) override {}

    int closed = 0;
    platform::Event<> started;
    platform::Event<GameHubCommand, const std::optional<std::string>&> command;
    platform::Event<float> progress;
    platform::Event<int, const std::string&> log;
};

struct Received {
    GameHubCommand command;
    std::optional<std::string> values;
    bool operator==(const Received&) const = default;
};

std::shared_ptr<hub::GamePreviewModel> Model(GameProvider provider) {
    auto model = std::make_shared<hub::GamePreviewModel>();
    model->bundle = "com.brindlecove.tides";
    model->provider = provider;
    return model;
}

class WebViewProviderTest : public ::testing::Test {
protected:
    WebViewProviderTest() {
        provider_.OnReceiveEvent().Add([this](GameHubCommand command, const std::optional<std::string>& values) {
            received_.push_back({command, values});
        });
        provider_.OnPluginStarted().Add([this] { ++started_; });
        provider_.OnProgressValue().Add([this](float value) { progress_.push_back(value); });
    }

    void Bind(const std::shared_ptr<FakeWebGame>& game, GameProvider provider = GameProvider::Native) {
        provider_.Bind(game, game, Model(provider));
    }

    WebViewProvider provider_;
    std::shared_ptr<FakeWebGame> game_ = std::make_shared<FakeWebGame>();
    std::vector<Received> received_;
    int started_ = 0;
    std::vector<float> progress_;
};

TEST_F(WebViewProviderTest, WithNothingBound) {
    EXPECT_FALSE(provider_.HasActiveGame());
    EXPECT_FALSE(provider_.ActiveGame().has_value());
    EXPECT_THROW(provider_.Debugger(), hub::DebugUnbindedGame);
    EXPECT_THROW(provider_.Unbind(), hub::UnbindEmptyWebViewGame);
    provider_.Close();
    EXPECT_TRUE(received_.empty());
}

TEST_F(WebViewProviderTest, RelaysTheBoundGame) {
    const auto model = Model(GameProvider::Native);
    provider_.Bind(game_, game_, model);
    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(provider_.HasActiveGame());
    const auto active = provider_.ActiveGame();
    ASSERT_TRUE(active.has_value());
    EXPECT_EQ(active->WebGame, game_);
    EXPECT_EQ(active->Debug, game_);
    EXPECT_EQ(active->GamePreviewModel, model);
    EXPECT_EQ(provider_.Debugger(), game_);

    game_->progress.Raise(0.25f);
    game_->started.Raise();
    game_->command.Raise(GameHubCommand::SaveValue, std::string(R"({"key":"level","value":"7"})"));
    game_->command.Raise(GameHubCommand::Ping, std::nullopt);

    EXPECT_EQ(progress_, (std::vector<float>{0.25f}));
    EXPECT_EQ(started_, 1);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::SaveValue, R"({"key":"level","value":"7"})"},
                                                {GameHubCommand::Ping, std::nullopt}}));
}

TEST_F(WebViewProviderTest, AnOutsideGameCountsAsStartedOnceBound) {
    for (const auto provider : {GameProvider::Playgama, GameProvider::Playhop, GameProvider::Unknown}) {
        WebViewProvider subject;
        bool boundWhenRaised = false;
        std::vector<Received> seen;
        subject.OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>& values) {
            boundWhenRaised = subject.HasActiveGame();
            seen.push_back({command, values});
        });
        auto game = std::make_shared<FakeWebGame>();

        subject.Bind(game, game, Model(provider));

        EXPECT_EQ(seen, (std::vector<Received>{{GameHubCommand::SystemInitialize, std::nullopt}}))
            << platform::ToString(provider);
        EXPECT_TRUE(boundWhenRaised);
    }
}

TEST_F(WebViewProviderTest, BindingASecondGameFailsAndTheFirstStays) {
    Bind(game_);
    auto second = std::make_shared<FakeWebGame>();

    EXPECT_THROW(Bind(second, GameProvider::Playgama), hub::BindToActiveWebViewGame);

    EXPECT_TRUE(received_.empty());
    EXPECT_EQ(provider_.ActiveGame()->WebGame, game_);
    second->command.Raise(GameHubCommand::Ping, std::nullopt);
    game_->command.Raise(GameHubCommand::ShowBannerAd, std::nullopt);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::ShowBannerAd, std::nullopt}}));
}

TEST_F(WebViewProviderTest, BindNeedsAllThree) {
    const auto model = Model(GameProvider::Native);
    EXPECT_THROW(provider_.Bind(nullptr, game_, model), platform::ArgumentNullException);
    EXPECT_THROW(provider_.Bind(game_, nullptr, model), platform::ArgumentNullException);
    EXPECT_THROW(provider_.Bind(game_, game_, nullptr), platform::ArgumentNullException);
    EXPECT_FALSE(provider_.HasActiveGame());
    EXPECT_EQ(game_->command.Count(), 0u);
}

TEST_F(WebViewProviderTest, CloseClosesTheGameThenReportsCloseGameAndKeepsItBound) {
    Bind(game_);
    int closedWhenReported = -1;
    provider_.OnReceiveEvent().Add([&](GameHubCommand, const std::optional<std::string>&) {
        closedWhenReported = game_->closed;
    });

    provider_.Close();

    EXPECT_EQ(game_->closed, 1);
    EXPECT_EQ(closedWhenReported, 1);
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::CloseGame, ""}}));
    EXPECT_TRUE(provider_.HasActiveGame());
    provider_.Unbind();
    EXPECT_FALSE(provider_.HasActiveGame());
}

TEST_F(WebViewProviderTest, ACloseGameListenerMayUnbind) {
    Bind(game_);
    provider_.OnReceiveEvent().Add([&](GameHubCommand command, const std::optional<std::string>&) {
        if (command == GameHubCommand::CloseGame) provider_.Unbind();
    });
    std::weak_ptr<FakeWebGame> watch = game_;
    game_.reset();

    provider_.Close();

    EXPECT_FALSE(provider_.HasActiveGame());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(received_, (std::vector<Received>{{GameHubCommand::CloseGame, ""}}));
}

TEST_F(WebViewProviderTest, AfterUnbindTheOldGameReachesNoListener) {
    Bind(game_);
    provider_.Unbind();

    game_->command.Raise(GameHubCommand::Ping, std::nullopt);
    game_->progress.Raise(0.5f);
    game_->started.Raise();

    EXPECT_TRUE(received_.empty());
    EXPECT_TRUE(progress_.empty());
    EXPECT_EQ(started_, 0);
    EXPECT_EQ(game_->closed, 0);
    EXPECT_EQ(game_->command.Count() + game_->progress.Count() + game_->started.Count() + game_->log.Count(), 0u);

    auto next = std::make_shared<FakeWebGame>();
    Bind(next);
    next->command.Raise(GameHubCommand::Ping, std::nullopt);
    EXPECT_EQ(received_.size(), 1u);
}

TEST_F(WebViewProviderTest, OnlyGameLogLinesOfUnknownTypesAreWritten) {
    testsupport::ScopedLogCapture log;
    Bind(game_);
    for (int type = 0; type <= 5; ++type) game_->log.Raise(type, "ordinary line");
    EXPECT_TRUE(log->Entries().empty());

    game_->log.Raise(7, "odd line");
    game_->log.Raise(-1, "negative");

    const auto entries = log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, platform::LogType::Error);
    EXPECT_EQ(entries[0].text, "[GameLog][7][UNKNOWN]odd line");
    EXPECT_EQ(entries[1].text, "[GameLog][-1][UNKNOWN]negative");
}

TEST_F(WebViewProviderTest, PlatformSupportFollowsTheWebView) {
    platform::WebViewFactory::ClearBackend();
    EXPECT_FALSE(provider_.IsPlatformSupported());
    platform::WebViewFactory::SetBackend(platform::ScriptedWebView::Backend());
    EXPECT_TRUE(provider_.IsPlatformSupported());
    platform::WebViewFactory::ClearBackend();
}

TEST(WebViewProviderCompositionTest, OneProviderServesBothInterfaces) {
    platform::DiContainer container;
    container.BindInterfacesTo<WebViewProvider>().AsSingle();

    const auto provider = container.Resolve<hub::IWebGameProvider>();
    const auto game = container.Resolve<hub::IWebViewGame>();

    EXPECT_EQ(static_cast<hub::IWebViewGame*>(provider.get()), game.get());
}

TEST_F(WebViewProviderTest, AGameOutlivingTheProviderCallsNothing) {
    {
        WebViewProvider shortLived;
        shortLived.Bind(game_, game_, Model(GameProvider::Native));
    }
    EXPECT_EQ(game_->command.Count(), 0u);
    game_->command.Raise(GameHubCommand::Ping, std::nullopt);
}

}  // namespace
