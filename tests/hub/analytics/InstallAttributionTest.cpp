/*
 * Checks how an install is attributed: where the referrer comes from, when it counts as paid and
 * how old the install is. PlayInstallReferrerManager starts the simulated plugin through the Java
 * bridge and reads its answer after two seconds of frame time, which the tests advance by hand. It
 * falls back to \"organic\" and reports a referrer through an event. AndroidInstallInfo asks the
 * simulated package manager for the install times. Bridge and manager instance are process-wide,
 * so both are cleared between tests and between table cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hub/analytics/AndroidInstallInfo.h"
#include "hub/analytics/PlayInstallReferrerManager.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/FrameDriver.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/android/AndroidJavaBridge.h"
#include "platform/sdk/android/SimulatedAndroidApp.h"
#include "platform/sdk/android/SimulatedEnginePlayer.h"
#include "platform/sdk/android/SimulatedInstallReferrerPlugin.h"
#include "tests/support/ScopedLogCapture.h"

using hub::AndroidInstallInfo;
using hub::PlayInstallReferrerManager;
using platform::SimulatedInstallReferrerPlugin;

namespace {

class InstallAttributionTest : public ::testing::Test {
protected:
    InstallAttributionTest() { bridge().Reset(); }
    ~InstallAttributionTest() override {
        // The manager is found through Instance and not through a stored reference, since a test
        // may have destroyed its own already or made none.
        if (auto* manager = PlayInstallReferrerManager::Instance())
            platform::SceneObject::DestroyImmediate(manager->Object());
        bridge().Reset();
    }

    static platform::AndroidJavaBridge& bridge() { return platform::AndroidJavaBridge::Instance(); }

    // Looks the plugin up on each call, because Reset and Unregister change what the bridge holds
    // and a kept pointer could refer to an old object.
    std::shared_ptr<SimulatedInstallReferrerPlugin> Plugin() const {
        return bridge().Find<SimulatedInstallReferrerPlugin>(SimulatedInstallReferrerPlugin::PluginClassName);
    }
    std::shared_ptr<platform::SimulatedAndroidApp> App() const {
        return bridge().Find<platform::SimulatedAndroidApp>(platform::SimulatedEnginePlayer::ActivityClassName);
    }

    // Creates the manager as the boot does and counts its events.
    PlayInstallReferrerManager& CreateManager() {
        auto& object = platform::SceneObject::Create(std::string(PlayInstallReferrerManager::ObjectName));
        auto& manager = object.AddComponent<PlayInstallReferrerManager>();
        // The handler is added after AddComponent, so received_ holds just the events raised from
        // then on.
        manager.OnReferrerReceived().Add([this](const std::string& value) { received_.push_back(value); });
        return manager;
    }

    platform::FrameDriver driver_;
    testsupport::ScopedLogCapture log_;
    std::vector<std::string> received_;
};

TEST_F(InstallAttributionTest, OnlyAReferrerThatIsNotOrganicCountsAsPaid) {
    const struct {
        const char* referrer;
        // An empty referrer, the bare word organic and a text with utm_medium=organic are unpaid,
        // whatever stands before the medium. The comparison is case-sensitive: \"Organic\" and
        // \"utm_medium=Organic\" count as paid, as does an unknown text such as \"x\".
        bool paid;
    } cases[] = {
        {"organic", false},
        {"", false},
        {"utm_source=google-play&utm_medium=organic", false},
        {"utm_medium=organic", false},
        {"utm_source=ads&utm_medium=cpc", true},
        {"Organic", true},
        {"utm_medium=Organic", true},
        {"x", true},
    };
    for (const auto& [referrer, paid] : cases) EXPECT_EQ(PlayInstallReferrerManager::IsPaid(referrer), paid) << referrer;
}

TEST_F(InstallAttributionTest, ThePluginsAnswerIsReadAfterTwoSeconds) {
    struct Case {
        const char* name;
        SimulatedInstallReferrerPlugin::Behaviour behaviour;
        std::string expected;
        bool paid;
        const char* line;
    };
    SimulatedInstallReferrerPlugin::Behaviour paid;
    paid.referrer = "utm_source=ads&utm_medium=cpc";
    // Left at its defaults, the simulated plugin answers with the store's usual organic referrer.
    SimulatedInstallReferrerPlugin::Behaviour organic;
    // Has a paid referrer that is ready only after five seconds. The check at two seconds must not
    // see it and settles on organic.
    SimulatedInstallReferrerPlugin::Behaviour late = paid;
    late.readyAfterSeconds = 5.0;
    SimulatedInstallReferrerPlugin::Behaviour empty;
    empty.referrer = "";
    SimulatedInstallReferrerPlugin::Behaviour failingCheck = paid;
    failingCheck.checkFailure = "java.lang.IllegalStateException: not connected";
    const Case cases[] = {
        {"paid", paid, "utm_source=ads&utm_medium=cpc", true,
         "[PlayInstallReferrer] Classification - IsPaidTraffic: True, HasReferrer: True, IsOrganic: False"},
        {"organic", organic, "utm_source=google-play&utm_medium=organic", false,
         "[PlayInstallReferrer] Classification - IsPaidTraffic: False, HasReferrer: False, IsOrganic: True"},
        {"late", late, "organic", false, "[PlayInstallReferrer] Referrer URL received: organic"},
        {"empty answer", empty, "organic", false, "[PlayInstallReferrer] Referrer URL received: organic"},
        {"throwing check", failingCheck, "organic", false,
         "[PlayInstallReferrer] Error checking plugin result: java.lang.IllegalStateException: not connected"},
    };
    for (const Case& entry : cases) {
        // Brings back a plugin with default behaviour, so a failure set for one case does not
        // carry over into the next.
        bridge().Reset();
        log_->Clear();
        received_.clear();
        Plugin()->SetBehaviour(entry.behaviour);
        auto& manager = CreateManager();
        EXPECT_EQ(PlayInstallReferrerManager::Instance(), &manager);
        EXPECT_FALSE(manager.IsInitialized()) << entry.name;
        // Before the check the manager already answers \"organic\", so an early reader gets a
        // usable value. IsInitialized tells whether that value is final.
        EXPECT_EQ(manager.ReferrerUrl(), "organic");
        driver_.Advance(1.9);
        EXPECT_FALSE(manager.IsInitialized()) << entry.name << ": the check waits 2 s";
        // 1.9 s and 0.2 s make 2.1 s, just past the two-second wait.
        driver_.Advance(0.2);
        EXPECT_TRUE(manager.IsInitialized()) << entry.name;
        EXPECT_EQ(manager.ReferrerUrl(), entry.expected) << entry.name;
        EXPECT_EQ(manager.IsPaidTraffic(), entry.paid) << entry.name;
        // HasReferrer follows the paid flag in these cases: an organic text, even a full utm one,
        // does not count as a referrer.
        EXPECT_EQ(manager.HasReferrer(), entry.paid) << entry.name;
        EXPECT_EQ(received_, (std::vector<std::string>{entry.expected})) << entry.name;
        EXPECT_TRUE(log_->Contains(entry.line)) << entry.name;
        // Reaches 7.1 s, beyond the five seconds of the late plugin. Its answer is ready by now,
        // yet no second event may come.
        driver_.Advance(5.0);
        EXPECT_EQ(received_.size(), 1u) << entry.name << ": no later retry";
        // Has to happen before the next case, since a second manager beside a living one is
        // destroyed.
        platform::SceneObject::DestroyImmediate(manager.Object());
        EXPECT_EQ(PlayInstallReferrerManager::Instance(), nullptr);
    }
}

TEST_F(InstallAttributionTest, WithoutThePluginOtherAppsReferrersAreNotTrusted) {
    auto device = App()->State();
    // The same paid referrer is planted in the launch intent and in the shared preferences. Had
    // the manager fallen back to either place, the install would be reported as paid.
    device.intentExtras = std::map<std::string, std::string>{{"referrer", "utm_source=spoof&utm_medium=cpc"}};
    device.sharedPreferences["install_referrer"]["referrer"] = "utm_source=spoof&utm_medium=cpc";
    App()->SetState(device);

    const struct {
        const char* name;
        bool absent;
        std::optional<std::string> constructFailure;
        std::optional<std::string> initializeFailure;
        const char* warning;
    } cases[] = {
        {"absent", true, std::nullopt, std::nullopt,
         "[PlayInstallReferrer] Custom plugin failed: java.lang.ClassNotFoundException: "
         "com.quorvane.installreferrer.InstallReferrerPlugin"},
        {"throwing constructor", false, "java.lang.LinkageError: broken", std::nullopt,
         "[PlayInstallReferrer] Custom plugin failed: java.lang.LinkageError: broken"},
        {"throwing Initialize", false, std::nullopt, "java.lang.SecurityException: denied",
         "[PlayInstallReferrer] Custom plugin failed: java.lang.SecurityException: denied"},
    };
    for (const auto& entry : cases) {
        log_->Clear();
        received_.clear();
        bridge().Reset();
        // The bridge reset above also clears the device state, so the planted referrers are put
        // back for each case.
        App()->SetState(device);
        SimulatedInstallReferrerPlugin::Behaviour behaviour;
        behaviour.constructFailure = entry.constructFailure;
        behaviour.initializeFailure = entry.initializeFailure;
        Plugin()->SetBehaviour(behaviour);
        // Comes after SetBehaviour, which needs the plugin to be registered still.
        if (entry.absent) bridge().Unregister(SimulatedInstallReferrerPlugin::PluginClassName);
        // Cleared last, so that the calls inspected below are the manager's and not those of the
        // set-up.
        bridge().ClearCalls();

        auto& manager = CreateManager();
        // Three seconds pass the time of the normal check. After a failed start there is no check:
        // the manager stays uninitialized, raises no event and keeps its default.
        driver_.Advance(3.0);
        EXPECT_TRUE(log_->Contains(entry.warning)) << entry.name;
        EXPECT_FALSE(manager.IsInitialized()) << entry.name;
        EXPECT_EQ(manager.ReferrerUrl(), "organic") << entry.name;
        EXPECT_FALSE(manager.IsPaidTraffic()) << entry.name;
        EXPECT_TRUE(received_.empty()) << entry.name;
        // The result alone could hide a read that was thrown away, so the recorded calls are
        // searched too.
        for (const auto& call : bridge().Calls())
            EXPECT_TRUE(call.member != "getIntent" && call.member != "getSharedPreferences")
                << entry.name << ": " << call.member;
        platform::SceneObject::DestroyImmediate(manager.Object());
    }
}

TEST_F(InstallAttributionTest, ASecondManagerIsDestroyedAndTheFirstKeepsItsState) {
    auto& first = CreateManager();
    // Gives the first manager a value other than the default, so that being replaced or set up
    // afresh would show.
    first.SetReferrerUrl("utm_medium=cpc");
    auto& secondObject = platform::SceneObject::Create("PlayInstallReferrerManager");
    secondObject.AddComponent<PlayInstallReferrerManager>();
    // A frame passes before the objects are counted, so a destruction that is deferred to the
    // frame's end is complete by then.
    driver_.Step();
    EXPECT_EQ(PlayInstallReferrerManager::Instance(), &first);
    EXPECT_EQ(platform::SceneObject::FindObjectsOfType<PlayInstallReferrerManager>().size(), 1u);
    EXPECT_EQ(first.ReferrerUrl(), "utm_medium=cpc");
}

TEST_F(InstallAttributionTest, SettersAndThePluginsMessages) {
    auto& manager = CreateManager();
    // An empty text is stored as \"organic\" and still finishes the initialization, without
    // waiting for the two seconds.
    manager.SetReferrerUrl("");
    EXPECT_EQ(manager.ReferrerUrl(), "organic");
    EXPECT_TRUE(manager.IsInitialized());
    // The message finds its receiver by object name, so the name given in CreateManager is part of
    // the contract with the Java side. Delivery is checked after a frame.
    platform::AndroidJavaBridge::SendMessage("PlayInstallReferrerManager", "SetReferrerUrl", "utm_medium=cpc");
    driver_.Step();
    EXPECT_EQ(manager.ReferrerUrl(), "utm_medium=cpc");
    platform::AndroidJavaBridge::SendMessage("PlayInstallReferrerManager", "OnReferrerConnectionFailed", "");
    driver_.Step();
    EXPECT_EQ(manager.ReferrerUrl(), "organic");
    EXPECT_TRUE(log_->Contains("[PlayInstallReferrer] Connection failed, using organic"));
    // An event is raised at every change of source, also for \"organic\", which is therefore
    // reported twice.
    EXPECT_EQ(received_, (std::vector<std::string>{"organic", "utm_medium=cpc", "organic"}));
}

TEST_F(InstallAttributionTest, InstallAgeComesFromThePackageManager) {
    using namespace std::chrono;
    // One fixed time serves all cases, so the limit can be tested exactly without the clock moving
    // in between.
    const auto now = AndroidInstallInfo::Now();
    const struct {
        std::optional<milliseconds> age;
        bool moreThanAnHour;
    } cases[] = {
        {minutes(60), false},
        {minutes(60) + seconds(1), true},
        {minutes(10), false},
        {hours(30), true},
        {std::nullopt, true},
    };
    for (const auto& [age, moreThanAnHour] : cases) {
        log_->Clear();
        auto device = App()->State();
        device.firstInstallTime.reset();
        // Android gives install times in milliseconds since the epoch. Without an age the value
        // stays unset, and the query fails with NameNotFoundException.
        if (age) device.firstInstallTime = (now - *age).time_since_epoch().count();
        App()->SetState(device);
        EXPECT_EQ(AndroidInstallInfo::IsInstalledMoreThanOneHour(now), moreThanAnHour);
        EXPECT_EQ(AndroidInstallInfo::GetTimeSinceInstall(now), age);
        // Holds in both directions: the warning must appear without an install time and must be
        // absent with one.
        EXPECT_EQ(log_->Contains("[AndroidInstallInfo] Cannot determine install time, assuming > 1 hour"), !age);
        if (!age) {
            EXPECT_TRUE(log_->Contains("[AndroidInstallInfo] Failed to get first install time: "
                                       "android.content.pm.PackageManager$NameNotFoundException"));
        }
    }

    auto device = App()->State();
    device.firstInstallTime = 1'700'000'000'000;
    // Lies 500 seconds after the first install, so returning the wrong one of the two times would
    // be noticed.
    device.lastUpdateTime = 1'700'000'500'000;
    App()->SetState(device);
    bridge().ClearCalls();
    EXPECT_EQ(AndroidInstallInfo::GetLastUpdateUtc()->time_since_epoch().count(), 1'700'000'500'000);
    // Three calls hand out a Java object in this query: currentActivity, getPackageManager and
    // getPackageInfo. Each needs its own release, and clearing the calls beforehand leaves only
    // this query in the count.
    std::size_t obtained = 0, released = 0;
    for (const auto& call : bridge().Calls()) {
        if (call.kind == platform::JavaMemberKind::Release) ++released;
        if (call.member == "getPackageManager" || call.member == "getPackageInfo" || call.member == "currentActivity")
            ++obtained;
    }
    EXPECT_EQ(released, obtained) << "every Java object is released";
}

}  // namespace
