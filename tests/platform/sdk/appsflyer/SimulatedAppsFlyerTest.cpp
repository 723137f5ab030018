/*
 * Runs a simulated AppsFlyer SDK against a receiver that turns every callback into a line of text.
 * An answer pushed under an operation's name decides whether that operation's callback comes,
 * after how many frames and with what error; without one, the operation succeeds. Callbacks arrive
 * while the FrameDriver steps, not during the call. The tests also look at the SDK's own records:
 * its call log and the stores it opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"
#include "platform/sdk/appsflyer/SimulatedAppsFlyer.h"

namespace {

using platform::SimulatedAnswer;
using platform::appsflyer::SimulatedAppsFlyer;

class Receiver final : public platform::appsflyer::IAppsFlyerConversionData,
                       public platform::appsflyer::IAppsFlyerUserInvite {
public:
    // Each callback has its own prefix, so comparing one list checks which callbacks ran, with
    // what text and in what order.
    void onConversionDataSuccess(const std::string& data) override { seen.push_back("success " + data); }
    void onConversionDataFail(const std::string& error) override { seen.push_back("fail " + error); }
    void onAppOpenAttribution(const std::string& data) override { seen.push_back("open " + data); }
    void onAppOpenAttributionFailure(const std::string& error) override { seen.push_back("open fail " + error); }
    void onInviteLinkGenerated(const std::string& link) override { seen.push_back("invite " + link); }
    void onInviteLinkGeneratedFailure(const std::string& error) override { seen.push_back("invite fail " + error); }
    void onOpenStoreLinkGenerated(const std::string& link) override { seen.push_back("store " + link); }

    std::vector<std::string> seen;
};

TEST(SimulatedAppsFlyerTest, ConversionDataArrivesOnTheMainThreadAsTheAnswerSays) {
    struct Case {
        const char* name;
        SimulatedAnswer answer;
        // How many frames run before the list is compared. The case with a delay of three frames
        // runs only two, so it expects nothing yet.
        int frames;
        std::vector<std::string> seen;
    };
    for (const Case& c : {Case{"at once", SimulatedAnswer::Success(), 1,
                               {std::string("success ") + SimulatedAppsFlyer::OrganicConversionData}},
                          Case{"after three frames", SimulatedAnswer::Success(3), 2, {}},
                          Case{"failing", SimulatedAnswer::Failure(1, "network down"), 1, {"fail network down"}},
                          Case{"never", SimulatedAnswer::Silence(), 50, {}}}) {
        SCOPED_TRACE(c.name);
        // A new driver and SDK for each case keep an unfinished answer, such as the silent one,
        // out of the next case.
        platform::FrameDriver frames;
        SimulatedAppsFlyer sdk;
        auto receiver = std::make_shared<Receiver>();
        sdk.Answers().Push("startSDK", c.answer);
        sdk.initSDK("Qm7xTb2LwN9cVd4RkZp8Ha", "null", receiver);
        sdk.startSDK();
        EXPECT_TRUE(receiver->seen.empty()) << "never during the call";
        frames.Step(c.frames);
        EXPECT_EQ(receiver->seen, c.seen);
        // Holds for the failing and the silent case too: being started does not depend on the
        // conversion data arriving.
        EXPECT_TRUE(sdk.Started());
    }
}

TEST(SimulatedAppsFlyerTest, TheCallLogNamesNoKeyAndAGoneReceiverGetsNothing) {
    platform::FrameDriver frames;
    SimulatedAppsFlyer sdk;
    auto receiver = std::make_shared<Receiver>();
    sdk.initSDK("Qm7xTb2LwN9cVd4RkZp8Ha", "null", receiver);
    sdk.startSDK();
    // Gives up the test's reference while the answer is still pending; the frames that follow must
    // pass without it.
    receiver.reset();
    frames.Step(3);
    // Looks for the first few characters only, so a shortened key in the log would be noticed too.
    for (const auto& call : sdk.Calls()) EXPECT_EQ(call.find("Qm7x"), std::string::npos) << call;
    EXPECT_EQ(sdk.DevKey(), "Qm7xTb2LwN9cVd4RkZp8Ha");
}

TEST(SimulatedAppsFlyerTest, OpeningAStoreReportsItsLinkUnlessTheAnswerFails) {
    platform::FrameDriver frames;
    SimulatedAppsFlyer sdk;
    auto receiver = std::make_shared<Receiver>();
    sdk.attributeAndOpenStore("com.other.app", "com.brindlecove.hub", {{"af_sub1", "comm_ui"}}, receiver);
    // Pushed after the first opening, so that one succeeds by default and only the second takes
    // this failure.
    sdk.Answers().Push("attributeAndOpenStore", SimulatedAnswer::Failure(2, "no store"));
    sdk.attributeAndOpenStore("com.third.app", "com.brindlecove.hub", {}, receiver);
    frames.Step(2);
    // The failed opening leaves no trace here and calls nothing on the receiver within the two
    // frames.
    EXPECT_EQ(sdk.StoreOpenings(),
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.other.app"}));
    EXPECT_EQ(receiver->seen,
              (std::vector<std::string>{"store https://play.google.com/store/apps/details?id=com.other.app"}));
    // The log writes the parameters as name=value pairs and the receiver just as the word
    // "receiver".
    EXPECT_EQ(sdk.Calls().at(0), "attributeAndOpenStore(com.other.app, com.brindlecove.hub, {af_sub1=comm_ui}, receiver)");
}

}  // namespace
