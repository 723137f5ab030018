#include "framework/preferences/BoolSavableValue.h"

namespace framework {

BoolSavableValue::BoolSavableValue(std::string_view preferenceKey, bool defaultValue)
    : BaseSavableValue(preferenceKey, defaultValue) {}

bool BoolSavableValue::LoadValue(const std::string& key) {
    return Int2Bool(platform::PlayerPrefs::GetInt(key, Bool2Int(defaultValue)));
}

void BoolSavableValue::SaveValue(const std::string& key) {
    platform::PlayerPrefs::SetInt(key, Bool2Int(cachedValue));
}

}  // namespace framework
