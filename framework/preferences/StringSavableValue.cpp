#include "framework/preferences/StringSavableValue.h"

#include <utility>

namespace framework {

StringSavableValue::StringSavableValue(std::string_view preferenceKey, std::string defaultValue)
    : BaseSavableValue(preferenceKey, std::move(defaultValue)) {}

std::string StringSavableValue::LoadValue(const std::string& key) {
    return platform::PlayerPrefs::GetString(key, defaultValue);
}

void StringSavableValue::SaveValue(const std::string& key) {
    platform::PlayerPrefs::SetString(key, cachedValue);
}

}  // namespace framework
