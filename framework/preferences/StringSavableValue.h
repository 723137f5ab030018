#pragma once

#include <string>
#include <string_view>

#include "framework/preferences/BaseSavableValue.h"

namespace framework {

// A text, stored as one.
class StringSavableValue final : public BaseSavableValue<std::string> {
public:
    StringSavableValue(std::string_view preferenceKey, std::string defaultValue);

protected:
    std::string LoadValue(const std::string& key) override;
    void SaveValue(const std::string& key) override;
};

}  // namespace framework
