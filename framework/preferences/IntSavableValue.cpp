#include "framework/preferences/IntSavableValue.h"

namespace framework {

IntSavableValue::IntSavableValue(std::string_view preferenceKey, int defaultValue)
    : BaseSavableValue(preferenceKey, defaultValue) {}

int IntSavableValue::LoadValue(const std::string& key) {
    return platform::PlayerPrefs::GetInt(key, defaultValue);
}

void IntSavableValue::SaveValue(const std::string& key) {
    platform::PlayerPrefs::SetInt(key, cachedValue);
}

}  // namespace framework
