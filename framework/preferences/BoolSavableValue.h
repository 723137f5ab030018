#pragma once

#include <string_view>

#include "framework/preferences/BaseSavableValue.h"

namespace framework {

// On or off, stored as the integer 1 or 0; any stored integer above 0 reads as on.
class BoolSavableValue final : public BaseSavableValue<bool> {
public:
    BoolSavableValue(std::string_view preferenceKey, bool defaultValue);

protected:
    bool LoadValue(const std::string& key) override;
    void SaveValue(const std::string& key) override;

private:
    static int Bool2Int(bool value) { return value ? 1 : 0; }
    static bool Int2Bool(int value) { return value > 0; }
};

}  // namespace framework
