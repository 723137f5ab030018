#pragma once

#include <string_view>

#include "framework/preferences/BaseSavableValue.h"

namespace framework {

// A 32-bit float, stored as one.
class FloatSavableValue final : public BaseSavableValue<float> {
public:
    FloatSavableValue(std::string_view preferenceKey, float defaultValue);

protected:
    float LoadValue(const std::string& key) override;
    void SaveValue(const std::string& key) override;
};

}  // namespace framework
