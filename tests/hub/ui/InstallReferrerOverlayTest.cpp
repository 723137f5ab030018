/*
 * Checks the debug overlay in two layers: the text built from a snapshot, with no scene involved,
 * and the live component as the manual clock moves on. The text tests start from one organic
 * install and alter single facts to see which decision follows. The overlay tests then follow its
 * life from the loading text through the refreshes to its end, by timeout or by the close button,
 * and look at the GUI commands to tell whether it is drawn.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "hub/ui/debug/InstallReferrerDebugUI.h"
#include "platform/engine/Input.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Screen.h"
#include "platform/ui/GuiPass.h"
#include "tests/hub/runtime/RuntimeFakes.h"
#include "platform/render/Screenshot.h"
#include "tests/support/SceneScope.h"
#include "tests/support/ScreenshotFolder.h"

namespace {

using hub::InstallReferrerDebugUI;
using hub::InstallReferrerSnapshot;
using ::testing::HasSubstr;
using ::testing::Not;

// The base case: an organic install 27 minutes old with ads off, which leads to hidden ads.
// Callers get a fresh copy, so changing one leaves the others alone.
InstallReferrerSnapshot Organic() {
    InstallReferrerSnapshot snapshot;
    snapshot.referrer = InstallReferrerSnapshot::Referrer{"organic", true, false, false};
    snapshot.firstInstall = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{9} +
                            std::chrono::minutes{5} + std::chrono::seconds{42};
    // 27 minutes are 0.45 hours, which the text shows as 0.5.
    snapshot.sinceInstall = std::chrono::minutes{27};
    snapshot.moreThanOneHour = false;
    snapshot.remoteConfigStatus = "НЕ ЗАГРУЖЕНО";
    snapshot.adEnabled = false;
    snapshot.secondsLeft = 12.4f;
    return snapshot;
}

// The lines after "ЛОГИКА": the two rule lines and the three decision lines.
std::string Decision(const std::string& text) { return text.substr(text.find("🧠")); }

// Ads are hidden when the install is organic, under an hour old and has ads switched off; changing
// any one of these shows them and opens the full catalogue. A missing referrer manager counts as
// organic, so its lines equal those of the first case.
TEST(InstallReferrerTextTest, TheDecisionFollowsTheInstall) {
    struct Case {
        std::string name;
        InstallReferrerSnapshot snapshot;
        std::string lines;
    };
    auto referred = Organic();
    referred.referrer = InstallReferrerSnapshot::Referrer{"utm_source=ads", true, true, true};
    auto old = Organic();
    // sinceInstall stays at 27 minutes here, yet the expected result is "over an hour": the
    // decision follows this flag, not the duration.
    old.moreThanOneHour = true;
    auto switchedOn = Organic();
    switchedOn.adEnabled = true;
    auto noManager = Organic();
    noManager.referrer.reset();
    const std::vector<Case> cases{
        {"organic, fresh, ads off", Organic(),
         "• Органический трафик: True\n• Учитывать is_ad_enabled: True\n"
         "🚫 РЕЗУЛЬТАТ: Реклама СКРЫТА (органика + is_ad_enabled=false)\n📚 КАТАЛОГ: Ограниченный (3 игры)\n"
         "📂 КАТЕГОРИИ: Ограниченные (1 категория)\n"},
        {"a referrer", referred,
         "• Органический трафик: False\n• Учитывать is_ad_enabled: False\n"
         "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (неорганический реферрер)\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n"},
        {"over an hour", old,
         "• Органический трафик: True\n• Учитывать is_ad_enabled: False\n"
         "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (прошло >1 часа)\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n"},
        {"ads on", switchedOn,
         "• Органический трафик: True\n• Учитывать is_ad_enabled: True\n"
         "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (is_ad_enabled=True)\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n"},
        {"no manager", noManager,
         "• Органический трафик: True\n• Учитывать is_ad_enabled: True\n"
         "🚫 РЕЗУЛЬТАТ: Реклама СКРЫТА (органика + is_ad_enabled=false)\n📚 КАТАЛОГ: Ограниченный (3 игры)\n"
         "📂 КАТЕГОРИИ: Ограниченные (1 категория)\n"},
    };
    for (const auto& [name, snapshot, lines] : cases) {
        // Decision cuts at the first brain sign; if the text had none, find would give npos and
        // substr would throw.
        const auto decision = Decision(InstallReferrerDebugUI::BuildText(snapshot));
        // The comparison runs to the end of the text, so nothing may follow the countdown line.
        // The 12.4 seconds left appear as 12.
        EXPECT_EQ(decision, "🧠 ЛОГИКА ПОКАЗА РЕКЛАМЫ:\n" + lines + "\n⏱️ Автоскрытие через: 12 сек\n") << name;
    }
}

TEST(InstallReferrerTextTest, TheWholeTextOfAnOrganicInstall) {
    // The text is cut just before the decision block, which the table test covers.
    EXPECT_EQ(InstallReferrerDebugUI::BuildText(Organic()).substr(0, InstallReferrerDebugUI::BuildText(Organic()).find("🧠")),
              "🔍 ОТЛАДКА INSTALL REFERRER\n\n"
              "📱 Install Referrer URL: 'organic'\n"
              "✅ Менеджер инициализирован: True\n"
              "🎯 Есть реферрер: False\n"
              "💰 Платный трафик: False\n\n"
              "⏰ Время установки: 07.03.2026 09:05\n"
              "⌛ Прошло времени: 0.5 часов\n"
              "🕐 Больше часа: False\n\n"
              "🌐 Удаленная конфигурация: НЕ ЗАГРУЖЕНО\n"
              "🎯 GameAnalytics Ready: False\n"
              "🎯 AdDirector ждёт конфиг: True\n"
              "📺 is_ad_enabled: False (GA Raw: '')\n\n");
    auto unknown = Organic();
    // The three optional facts are dropped together, but each has its own fallback: one line
    // replaces the whole referrer block, the install time becomes "unknown" and the elapsed hours
    // a question mark.
    unknown.referrer.reset();
    unknown.firstInstall.reset();
    unknown.sinceInstall.reset();
    const auto text = InstallReferrerDebugUI::BuildText(unknown);
    EXPECT_THAT(text, HasSubstr("\n❌ PlayInstallReferrerManager не найден!\n\n⏰ Время установки: Неизвестно\n"
                                "⌛ Прошло времени: ? часов\n"));
    EXPECT_THAT(text, Not(HasSubstr("Install Referrer URL")));
}

class InstallReferrerOverlayTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the scene scope and the ads director exist
    // when the overlay is created. Construct is called by hand since no container builds the
    // component here. The fixed 960 height is what the close button test uses to convert
    // coordinates.
    InstallReferrerOverlayTest() {
        platform::Screen::SetResolution(540, 960);
        overlay = &platform::SceneObject::Create("Overlay").AddComponent<InstallReferrerDebugUI>();
        overlay->Construct(nullptr, ads);
    }
    // Looks at the commands recorded by the GUI pass, so a frame has to run after a change before
    // the answer reflects it.
    bool Drawn() const { return !platform::GuiPass::Commands().empty(); }

    testsupport::SceneScope scope;
    std::shared_ptr<runtimetest::CountingAdsDirector> ads = std::make_shared<runtimetest::CountingAdsDirector>();
    InstallReferrerDebugUI* overlay = nullptr;
};

// The first refresh comes at 0.5 s and the next ones a second apart, so the time left at a refresh
// always ends in a half: 44.5, 43.5, down to 0.5. Rounding to even would print 44 twice and then
// 0, where 45, 44 and 1 are expected.
TEST_F(InstallReferrerOverlayTest, ItRefreshesEverySecondAndGoesAfterFortyFiveSeconds) {
    scope.Step();
    EXPECT_EQ(overlay->DebugText(), InstallReferrerDebugUI::LoadingText);
    EXPECT_TRUE(Drawn());
    scope.Frames().Advance(0.55);
    const auto& text = overlay->DebugText();
    EXPECT_THAT(text, HasSubstr("🌐 Удаленная конфигурация: НЕ ЗАГРУЖЕНО\n")) << "no time-controlled ad director";
    EXPECT_THAT(text, HasSubstr("🎯 AdDirector ждёт конфиг: True\n"));
    EXPECT_THAT(text, HasSubstr("📺 is_ad_enabled: True (GA Raw: '')\n"));
    // 44.5 seconds left at the first refresh, rounded half away from zero.
    EXPECT_THAT(text, HasSubstr("⏱️ Автоскрытие через: 45 сек"));
    scope.Frames().Advance(1.0);
    EXPECT_THAT(overlay->DebugText(), HasSubstr("⏱️ Автоскрытие через: 44 сек"));
    // The clock now stands at about 0.55 + 1.0 + 43.2 = 44.75 s. The last refresh was at 44.5 s
    // with half a second left, which prints as 1.
    scope.Frames().Advance(43.2);
    EXPECT_THAT(overlay->DebugText(), HasSubstr("⏱️ Автоскрытие через: 1 сек"));
    EXPECT_TRUE(Drawn());
    // This passes 45 s. Showing turns false at once, while the drawn state is checked after one
    // more frame.
    scope.Frames().Advance(0.5);
    EXPECT_FALSE(overlay->Showing());
    scope.Step();
    EXPECT_FALSE(Drawn());
}

TEST_F(InstallReferrerOverlayTest, TheCloseButtonEndsItForGood) {
    scope.Frames().Advance(2);
    ASSERT_TRUE(Drawn());
    const auto& commands = platform::GuiPass::Commands();
    const auto button = std::find_if(commands.begin(), commands.end(),
                                     [](const platform::GuiCommand& c) { return c.kind == platform::GuiCommand::Kind::Button; });
    // A fatal assertion, because the iterator is dereferenced next.
    ASSERT_NE(button, commands.end());
    EXPECT_EQ(button->text, "Закрыть");
    // GUI positions count y downwards from the top, the mouse upwards from the bottom, hence the
    // flip by the screen height. The offsets 40 and 15 move from the button's corner to a point
    // inside it: a button at y 100 is pressed at 960 - 115 = 845.
    const auto centre = platform::Vector2(button->position.x + 40, 960 - (button->position.y + 15));
    platform::Input::SetMousePosition(centre);
    platform::Input::SetMouseButton(0, true);
    // The press needs a frame of its own; releasing the button before this step would leave no
    // press for the overlay to see.
    scope.Step();
    platform::Input::SetMouseButton(0, false);
    scope.Step(2);
    EXPECT_FALSE(overlay->Showing());
    // Taken by value, so the later comparison is with the text as it stood at closing. Three
    // seconds would be enough for several refreshes.
    const auto text = overlay->DebugText();
    scope.Frames().Advance(3);
    EXPECT_FALSE(Drawn());
    EXPECT_EQ(overlay->DebugText(), text) << "no refresh after closing";
}

TEST_F(InstallReferrerOverlayTest, TheOverlayAsDrawn) {
    // Past the first refresh at 0.5 s, so the picture shows the full text and not the loading
    // line.
    scope.Frames().Advance(0.6);
    scope.Step();
    EXPECT_TRUE(testsupport::SaveScreenshot(platform::RenderScreenshot(), "InstallReferrerOverlay"));
}

}  // namespace
