#include "framework/windows/WindowSettingsAsset.h"

#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/log/Log.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Exception.h"
#include "platform/scene/Resources.h"

namespace framework {

namespace {

constexpr std::string_view AssetPath = "UI/WindowSettings";

[[noreturn]] void Malformed(const std::string& field) {
    throw platform::FormatException("The window settings field \"" + field + "\" is malformed.");
}

void ReadFloat(const nlohmann::json& json, const char* key, float& target) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_number()) Malformed(key);
    target = found->get<float>();
}

void ReadEase(const nlohmann::json& json, const char* key, platform::Ease& target) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_string()) Malformed(key);
    const auto ease = platform::Parse<platform::Ease>(found->get<std::string>());
    if (!ease) Malformed(key);
    target = *ease;
}

void ReadTransition(const nlohmann::json& json, const char* key, TransitionSettings& target) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if (!found->is_object()) Malformed(key);
    ReadFloat(*found, "_duration", target._duration);
    ReadEase(*found, "_ease", target._ease);
}

}  // namespace

std::shared_ptr<WindowSettingsAsset> WindowSettingsAsset::FromJson(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) throw platform::FormatException("The window settings are not a JSON object.");
    auto asset = std::make_shared<WindowSettingsAsset>();
    asset->_defaultSettings = std::make_shared<WindowSettings>();
    const auto found = document.find("_defaultSettings");
    if (found == document.end()) return asset;
    if (!found->is_object()) Malformed("_defaultSettings");
    auto& settings = *asset->_defaultSettings;
    ReadFloat(*found, "_moveDuration", settings._moveDuration);
    ReadFloat(*found, "_fadeDuration", settings._fadeDuration);
    ReadFloat(*found, "_synchronicity", settings._synchronicity);
    ReadEase(*found, "_openType", settings._openType);
    ReadEase(*found, "_closeType", settings._closeType);
    ReadTransition(*found, "_bouncedOpen", settings._bouncedOpen);
    ReadTransition(*found, "_bouncedClose", settings._bouncedClose);
    return asset;
}

void WindowSettingsAsset::RegisterFromResources() {
    const auto text = platform::Resources::LoadText(AssetPath);
    if (!text) return;
    try {
        platform::Resources::RegisterAsset(std::string(AssetPath), FromJson(*text));
    } catch (const platform::FormatException& error) {
        Log::Warning(fmt::format("{0}: {1}", AssetPath, error.Message()));
    }
}

}  // namespace framework
