#include "hub/ui/debug/InstallReferrerDebugUI.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "hub/ads/TimeControlledAdDirector.h"
#include "hub/analytics/AndroidInstallInfo.h"
#include "hub/analytics/PlayInstallReferrerManager.h"
#include "platform/core/DotNetText.h"
#include "platform/engine/Time.h"
#include "platform/scene/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GUI.h"
#include "platform/ui/GuiPass.h"

namespace hub {

namespace {

std::string Bool(bool value) { return platform::BoolText(value); }

}  // namespace

void InstallReferrerDebugUI::Construct(std::shared_ptr<platform::IGameAnalytics> gameAnalytics,
                                       std::shared_ptr<IAdsDirector> adsDirector) {
    _gameAnalytics = std::move(gameAnalytics);
    _adsDirector = std::move(adsDirector);
}

void InstallReferrerDebugUI::Start() {
    _startTime = static_cast<float>(platform::Time::Seconds());
    _nextRefresh = _startTime + FirstRefreshSeconds;
    platform::SceneObject::DontDestroyOnLoad(Object());
    _guiSubscription = platform::GuiPass::Add([this] { Draw(); });
    _drawing = true;
}

void InstallReferrerDebugUI::Update() {
    if (!_showDebug) return;
    const float now = static_cast<float>(platform::Time::Seconds());
    if (now - _startTime >= ShowSeconds) {
        HideDebug();
        return;
    }
    if (now >= _nextRefresh) {
        UpdateDebugInfo();
        _nextRefresh += RefreshSeconds;
    }
}

void InstallReferrerDebugUI::OnDestroy() { HideDebug(); }

void InstallReferrerDebugUI::HideDebug() {
    _showDebug = false;
    if (_drawing) platform::GuiPass::Remove(_guiSubscription);
    _drawing = false;
}

void InstallReferrerDebugUI::UpdateDebugInfo() {
    if (!_showDebug) return;
    try {
        _debugText = BuildText(TakeSnapshot(static_cast<float>(platform::Time::Seconds())));
    } catch (const std::exception& error) {
        _debugText = std::string("❌ Ошибка получения данных: ") + error.what();
    }
}

void InstallReferrerDebugUI::ReadAdDirector(InstallReferrerSnapshot& snapshot) const {
    snapshot.remoteConfigStatus = "НЕ ЗАГРУЖЕНО";
    snapshot.adDirectorReady = false;
    snapshot.adEnabled = true;
    const auto* director = dynamic_cast<const TimeControlledAdDirector*>(_adsDirector.get());
    if (!director) return;
    snapshot.adDirectorReady = director->IsRemoteConfigReady();
    try {
        const auto config = director->RemoteConfigDirector().RemoteConfig();
        if (!config) return;
        snapshot.adEnabled = config->IsAdEnabled.Value;
        if (snapshot.gameAnalyticsReady && !snapshot.gameAnalyticsRaw.empty())
            snapshot.remoteConfigStatus = "ЗАГРУЖЕНО (GA: '" + snapshot.gameAnalyticsRaw + "')";
        else if (snapshot.adDirectorReady)
            snapshot.remoteConfigStatus = "УСТАНОВЛЕНО КАК ГОТОВО НО ЗНАЧЕНИЕ ПО УМОЛЧАНИЮ";
        else
            snapshot.remoteConfigStatus = "НЕ ЗАГРУЖЕНО (используется по умолчанию)";
    } catch (const std::exception& error) {
        snapshot.remoteConfigStatus = std::string("Ошибка доступа: ") + error.what();
        snapshot.adEnabled = true;
    }
}

InstallReferrerSnapshot InstallReferrerDebugUI::TakeSnapshot(float now) const {
    InstallReferrerSnapshot snapshot;
    if (const auto* manager = PlayInstallReferrerManager::Instance())
        snapshot.referrer = InstallReferrerSnapshot::Referrer{manager->ReferrerUrl(), manager->IsInitialized(),
                                                              manager->HasReferrer(), manager->IsPaidTraffic()};
    snapshot.firstInstall = AndroidInstallInfo::GetFirstInstallUtc();
    snapshot.sinceInstall = AndroidInstallInfo::GetTimeSinceInstall();
    snapshot.moreThanOneHour = AndroidInstallInfo::IsInstalledMoreThanOneHour();
    snapshot.gameAnalyticsReady = _gameAnalytics && _gameAnalytics->IsRemoteConfigsReady();
    if (snapshot.gameAnalyticsReady)
        snapshot.gameAnalyticsRaw = _gameAnalytics->GetRemoteConfigsValueAsString("is_ad_enabled").value_or("");
    ReadAdDirector(snapshot);
    snapshot.secondsLeft = std::max(0.0f, _startTime + ShowSeconds - now);
    return snapshot;
}

std::string InstallReferrerDebugUI::BuildText(const InstallReferrerSnapshot& s) {
    std::string text = "🔍 ОТЛАДКА INSTALL REFERRER\n\n";
    if (s.referrer) {
        text += "📱 Install Referrer URL: '" + s.referrer->url + "'\n";
        text += "✅ Менеджер инициализирован: " + Bool(s.referrer->initialized) + "\n";
        text += "🎯 Есть реферрер: " + Bool(s.referrer->hasReferrer) + "\n";
        text += "💰 Платный трафик: " + Bool(s.referrer->paidTraffic) + "\n\n";
    } else {
        text += "❌ PlayInstallReferrerManager не найден!\n\n";
    }
    text += "⏰ Время установки: " +
            (s.firstInstall ? fmt::format("{:%d.%m.%Y %H:%M}", std::chrono::floor<std::chrono::minutes>(*s.firstInstall))
                            : std::string("Неизвестно")) +
            "\n";
    text += "⌛ Прошло времени: " +
            (s.sinceInstall ? fmt::format("{:.1f}", std::chrono::duration<double, std::ratio<3600>>(*s.sinceInstall).count())
                            : std::string("?")) +
            " часов\n";
    text += "🕐 Больше часа: " + Bool(s.moreThanOneHour) + "\n\n";
    text += "🌐 Удаленная конфигурация: " + s.remoteConfigStatus + "\n";
    text += "🎯 GameAnalytics Ready: " + Bool(s.gameAnalyticsReady) + "\n";
    text += "🎯 AdDirector ждёт конфиг: " + Bool(!s.adDirectorReady) + "\n";
    text += "📺 is_ad_enabled: " + Bool(s.adEnabled) + " (GA Raw: '" + s.gameAnalyticsRaw + "')\n\n";
    text += "🧠 ЛОГИКА ПОКАЗА РЕКЛАМЫ:\n";
    const bool organic = !s.HasReferrer();
    text += "• Органический трафик: " + Bool(organic) + "\n";
    text += "• Учитывать is_ad_enabled: " + Bool(organic && !s.moreThanOneHour) + "\n";
    if (organic && !s.moreThanOneHour && !s.adEnabled)
        text += "🚫 РЕЗУЛЬТАТ: Реклама СКРЫТА (органика + is_ad_enabled=false)\n📚 КАТАЛОГ: Ограниченный (3 игры)\n"
                "📂 КАТЕГОРИИ: Ограниченные (1 категория)\n";
    else if (!organic)
        text += "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (неорганический реферрер)\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n";
    else if (s.moreThanOneHour)
        text += "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (прошло >1 часа)\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n";
    else
        text += "✅ РЕЗУЛЬТАТ: Реклама ПОКАЗАНА (is_ad_enabled=" + Bool(s.adEnabled) +
                ")\n📚 КАТАЛОГ: Полный\n📂 КАТЕГОРИИ: Полные\n";
    text += fmt::format("\n⏱️ Автоскрытие через: {0} сек\n", std::lround(s.secondsLeft));
    return text;
}

std::shared_ptr<platform::Texture2D> InstallReferrerDebugUI::CreateColorTexture(platform::Color color) {
    auto texture = std::make_shared<platform::Texture2D>(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
    return texture;
}

void InstallReferrerDebugUI::Draw() {
    if (!_showDebug) return;
    if (!_stylesMade) {
        _textStyle = platform::GUI::Skin().label;
        _textStyle.SetFontSize(16);
        _textStyle.Normal().textColor = platform::Color::White();
        _textStyle.SetFontStyle(platform::FontStyle::Bold);
        _textStyle.SetWordWrap(true);
        _textStyle.SetAlignment(platform::TextAnchor::UpperLeft);
        _bgStyle = platform::GUIStyle();
        _bgStyle.Normal().background = CreateColorTexture({0, 0, 0, 0.9f});
        _stylesMade = true;
    }
    const float w = static_cast<float>(platform::Screen::Width());
    const float h = static_cast<float>(platform::Screen::Height());
    platform::GUI::Box({0.025f * w, 10, 0.95f * w, 0.5f * h}, "", _bgStyle);
    platform::GUI::Label({0.025f * w + 15, 25, 0.95f * w - 30, 0.5f * h - 60}, _debugText, _textStyle);
    if (platform::GUI::Button({0.025f * w + 0.95f * w - 100, 0.5f * h - 30, 80, 30}, "Закрыть")) HideDebug();
}

}  // namespace hub
