#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hub/ui/AuthenticationWindowMediatorUI.h"
#include "hub/ui/CommunityWindowMediatorUI.h"
#include "hub/ui/HubLinks.h"
#include "platform/core/Exception.h"
#include "tests/hub/ui/ToolWindowsFixture.h"
#include "tests/support/ScopedLogCapture.h"

namespace {

using hub::AuthType;
using hub::AuthenticationWindowAction;
using hub::AuthenticationWindowMediatorUI;
using ::testing::ElementsAre;

class AccountWindowTest : public uitest::ToolWindowsFixture {
protected:
    AuthenticationWindowMediatorUI& Open() {
        conductor->OpenAuthRoot();
        // The fixture's strong reference keeps the window alive after it is closed, so tests that
        // check its release must reset this member first.
        window = conductor->Get<AuthenticationWindowMediatorUI>();
        scope.Step();
        return *window;
    }
    hub::AuthenticationWindowViewUI& View() { return *window->View(); }
    bool SignUpShown() { return View()._signUpRoot->ActiveSelf(); }
    bool LogOutShown() { return View()._logOutRoot->ActiveSelf(); }
    void TapButton(const std::string& name) { Tap(Find(View().Object(), name)); }

    std::shared_ptr<AuthenticationWindowMediatorUI> window;
};

TEST_F(AccountWindowTest, EachAccountKindSeesItsPart) {
    struct Case {
        AuthType type;
        bool logOut;
    };
    for (const auto& [type, logOut] : {Case{AuthType::Unknown, false}, Case{AuthType::FirebaseGuest, false},
                                        Case{AuthType::FirebaseGoogle, true}}) {
        // Set before Open, because the window picks its part from the user it finds on opening.
        auth->user = uitest::AuthStandIn::UserOf(type);
        Open();
        EXPECT_EQ(LogOutShown(), logOut) << platform::ToString(type);
        EXPECT_EQ(SignUpShown(), !logOut) << platform::ToString(type);
        EXPECT_TRUE(View()._userPanel->_panels[3].toggle->IsOn()) << "the Settings tab is marked";
        conductor->Close(window);
    }
}

TEST_F(AccountWindowTest, AGoogleSignInFinishedWhileOpenShowsTheLogoutPart) {
    Open();
    TapButton("SignUpButton");
    ASSERT_EQ(auth->tokens.size(), 1u);
    // The tap has only started the sign-in, so nothing may change until its result arrives.
    EXPECT_TRUE(SignUpShown());
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGoogle);
    // No frame runs between this and the checks, so the window must redraw as part of the
    // completion itself.
    auth->googleSignIn.SetResult();
    EXPECT_TRUE(LogOutShown());
    EXPECT_FALSE(SignUpShown());
}

TEST_F(AccountWindowTest, TheChangeEventRedrawsTheWindow) {
    Open();
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGoogle);
    auth->update.Raise();
    EXPECT_TRUE(LogOutShown());
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGuest);
    auth->update.Raise();
    EXPECT_TRUE(SignUpShown());
}

TEST_F(AccountWindowTest, LogOutShowsTheSignUpPartBeforeTheGuestArrives) {
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGoogle);
    Open();
    TapButton("LogOutButton");
    EXPECT_TRUE(SignUpShown()) << "switched before the guest sign-in finished";
    EXPECT_FALSE(auth->guestSignIn.GetTask().IsCompleted());
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGuest);
    auth->guestSignIn.SetResult();
    auth->update.Raise();
    EXPECT_TRUE(SignUpShown());
}

// The window must let go of a sign-in it started: closing cancels the token, drops the update
// handler and frees the mediator, although the sign-in itself has not finished.
TEST_F(AccountWindowTest, ClosingMidSignInCancelsItAndRedrawsNothing) {
    Open();
    TapButton("SignUpButton");
    std::weak_ptr<AuthenticationWindowMediatorUI> watched = window;
    conductor->Close(window);
    // Without this the fixture's own reference would keep the mediator alive and the expiry check
    // below would fail.
    window.reset();
    scope.Step();
    ASSERT_EQ(auth->tokens.size(), 1u);
    EXPECT_TRUE(auth->tokens[0].IsCancellationRequested());
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(auth->update.HasHandlers());
    auth->user = uitest::AuthStandIn::UserOf(AuthType::FirebaseGoogle);
    // A late result and a late event now arrive for a window that is gone, and neither may bring
    // one back.
    auth->googleSignIn.SetResult();
    auth->update.Raise();
    EXPECT_THAT(OpenWindows(), ::testing::IsEmpty());
}

TEST_F(AccountWindowTest, WithoutSignInSupportSignUpOnlyShowsTheToast) {
    auth->supported = false;
    Open();
    TapButton("SignUpButton");
    // No token was handed over, so the sign-in was never started and the toast is the whole effect
    // of the tap.
    EXPECT_TRUE(auth->tokens.empty());
    auto* informer = View()._informedText.Get();
    ASSERT_NE(informer, nullptr);
    EXPECT_TRUE(informer->Object().ActiveSelf());
    EXPECT_EQ(informer->_sourceText->Text(), "Auth Not Support!");
}

TEST_F(AccountWindowTest, TheChatButtonOpensTheInviteAndARefusalIsOnlyLogged) {
    Open();
    TapButton("DiscordButton");
    EXPECT_THAT(links.urls, ElementsAre(std::string(hub::HubLinks::DiscordInvite)));
    links.refuse = true;
    // Capturing starts after the first, successful opening, so the single line counted below
    // belongs to the refusal.
    testsupport::ScopedLogCapture log;
    EXPECT_NO_THROW(window->ProceedButtonAction(AuthenticationWindowAction::Discord));
    EXPECT_EQ(log->CountContaining("Could not open " + std::string(hub::HubLinks::DiscordInvite)), 1u);
}

TEST_F(AccountWindowTest, TheSettingsTabOnlyReMarksItselfAndCommunitySwitchesWindows) {
    Open();
    TapButton("SettingsTab");
    EXPECT_THAT(OpenWindows(), ElementsAre("AuthenticationWindow"));
    EXPECT_TRUE(View()._userPanel->_panels[3].toggle->IsOn());
    // Looked up while the window is still held, because View() goes through the member that is
    // reset two lines further on.
    auto& community = Find(View().Object(), "CommunityTab");
    const std::weak_ptr<AuthenticationWindowMediatorUI> closed = window;
    window.reset();
    Tap(community);
    EXPECT_THAT(OpenWindows(), ElementsAre("CommunityWindow"));
    EXPECT_TRUE(conductor->Has<hub::CommunityWindowMediatorUI>());
    EXPECT_TRUE(closed.expired()) << "the account window let go";
}

TEST_F(AccountWindowTest, AnUnknownActionIsOutOfRange) {
    Open();
    try {
        window->ProceedButtonAction(AuthenticationWindowAction::Unknown);
        FAIL() << "no error";
    } catch (const platform::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "action");
    }
}

}  // namespace
