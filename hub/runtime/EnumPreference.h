#pragma once

#include <string>

#include "framework/extensions/EnumExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/engine/PlayerPrefs.h"

namespace hub {

// An enumeration value kept in the preferences store under one key, as its name.
template <platform::NamedEnum T>
class EnumPreference {
public:
    explicit EnumPreference(std::string key) : _key(std::move(key)) {}

    void Save(T value) const {
        platform::PlayerPrefs::SetString(_key, platform::ToString(value));
        platform::PlayerPrefs::Save();
    }

    // A stored text that names no value reads as the zero value, not the default.
    T Get(T defaultValue) const {
        const std::string text = platform::PlayerPrefs::GetString(_key, platform::ToString(defaultValue));
        return framework::EnumExtensions::ToEnum<T>(text, T{});
    }

    void Delete() const {
        platform::PlayerPrefs::DeleteKey(_key);
        platform::PlayerPrefs::Save();
    }

private:
    std::string _key;
};

}  // namespace hub
