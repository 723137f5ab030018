#pragma once

#include <string_view>

#include "framework/preferences/BaseSavableValue.h"

namespace framework {

// A 32-bit integer, stored as one.
class IntSavableValue final : public BaseSavableValue<int> {
public:
    IntSavableValue(std::string_view preferenceKey, int defaultValue);

protected:
    int LoadValue(const std::string& key) override;
    void SaveValue(const std::string& key) override;
};

}  // namespace framework
