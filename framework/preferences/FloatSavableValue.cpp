#include "framework/preferences/FloatSavableValue.h"

namespace framework {

FloatSavableValue::FloatSavableValue(std::string_view preferenceKey, float defaultValue)
    : BaseSavableValue(preferenceKey, defaultValue) {}

float FloatSavableValue::LoadValue(const std::string& key) {
    return platform::PlayerPrefs::GetFloat(key, defaultValue);
}

void FloatSavableValue::SaveValue(const std::string& key) {
    platform::PlayerPrefs::SetFloat(key, cachedValue);
}

}  // namespace framework
