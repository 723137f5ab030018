#include "hub/ui/LocalizationManager.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/DotNetText.h"
#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/scene/Resources.h"
#include "platform/scene/SceneObject.h"

namespace hub {

namespace {

void Write(platform::LogType type, const std::string& line) { platform::EngineLogger::Default().Log(type, line); }

std::unordered_map<std::string, LanguageData> Fallback() {
    return {{"en", {"Super optimized version available on Google Play", "Download"}}};
}

std::string TextMember(const nlohmann::json& language, const char* name) {
    const auto found = language.find(name);
    if (found == language.end() || found->is_null()) return {};
    if (!found->is_string()) throw platform::FormatException(fmt::format("\"{0}\" is not a text", name));
    return found->get<std::string>();
}

}  // namespace

LocalizationManager*& LocalizationManager::Stored() {
    static LocalizationManager* stored = nullptr;
    return stored;
}

LocalizationManager& LocalizationManager::Instance() {
    if (auto* stored = Stored()) return *stored;
    if (auto* found = platform::SceneObject::FindObjectOfType<LocalizationManager>()) {
        Stored() = found;
        return *found;
    }
    auto& object = platform::SceneObject::Create("LocalizationManager");
    auto& manager = object.AddComponent<LocalizationManager>();
    Stored() = &manager;
    return manager;
}

void LocalizationManager::Awake() {
    if (Stored() && Stored() != this) {
        platform::SceneObject::Destroy(Object());
        return;
    }
    Stored() = this;
    platform::SceneObject::DontDestroyOnLoad(Object());
    LoadData();
    SetLanguage(LanguageCode(platform::Application::SystemLanguage()));
}

void LocalizationManager::OnDestroy() {
    if (Stored() == this) Stored() = nullptr;
}

std::optional<std::unordered_map<std::string, LanguageData>> LocalizationManager::ParseTable(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (document.is_discarded()) throw platform::FormatException("The localisation document is not valid JSON");
    if (!document.is_object()) return std::nullopt;
    const auto table = document.find("localizations");
    if (table == document.end() || !table->is_object()) return std::nullopt;
    std::unordered_map<std::string, LanguageData> languages;
    for (const auto& [code, language] : table->items()) {
        if (!language.is_object()) throw platform::FormatException("The texts of \"" + code + "\" are not an object");
        languages[code] = {TextMember(language, "subtitle"), TextMember(language, "downloadButton")};
    }
    return languages;
}

void LocalizationManager::LoadData() {
    try {
        const auto file = platform::Application::StreamingAssetsPath() / std::string(FileName);
        if (std::filesystem::is_regular_file(file)) {
            std::ifstream stream(file, std::ios::binary);
            std::ostringstream text;
            text << stream.rdbuf();
            if (!stream) throw platform::IOException("Could not read " + file.string());
            if (auto table = ParseTable(text.str())) {
                _localizationData = std::move(*table);
                Write(platform::LogType::Log,
                      fmt::format("Loaded localization data for {0} languages", _localizationData.size()));
            }
            return;
        }
        const auto resource = platform::Resources::LoadText(ResourceName);
        if (!resource) {
            Write(platform::LogType::Error, "Localization file not found!");
            _localizationData = Fallback();
            return;
        }
        if (auto table = ParseTable(*resource)) _localizationData = std::move(*table);
    } catch (const std::exception& error) {
        Write(platform::LogType::Error, std::string("Error loading localization data: ") + error.what());
        _localizationData = Fallback();
    }
}

std::string LocalizationManager::LanguageCode(platform::SystemLanguage language) {
    const auto name = platform::ToLowerAscii(platform::ToString(language));
    if (name == "russian") return "ru";
    if (name == "chinese" || name == "chinesesimplified" || name == "chinesetraditional") return "zh";
    if (name == "french") return "fr";
    if (name == "portuguese") return "pt";
    if (name == "japanese") return "ja";
    if (name == "italian") return "it";
    if (name == "korean") return "ko";
    if (name == "german") return "de";
    if (name == "spanish") return "es";
    return "en";
}

void LocalizationManager::SetLanguage(const std::string& languageCode) {
    _currentLanguage = _localizationData.contains(languageCode) ? languageCode : "en";
}

std::string LocalizationManager::GetLocalizedText(const std::string& key) const {
    const auto language = _localizationData.find(_currentLanguage);
    if (language == _localizationData.end()) return key;
    if (key == "subtitle") return language->second.subtitle;
    if (key == "downloadButton") return language->second.downloadButton;
    return key;
}

}  // namespace hub
