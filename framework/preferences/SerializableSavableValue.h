#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

#include "framework/log/Log.h"
#include "framework/preferences/BaseSavableValue.h"
#include "platform/core/RecordFields.h"
#include "platform/formats/Base64.h"
#include "platform/formats/BinaryFormatter.h"

namespace framework {

// Any serial value (platform/core/RecordFields.h), stored as the Base64 text of
// its MS-NRBF bytes, written by the binary saver's serializer. Every load and
// save logs "NE DODELANO" as an error line. A stored text that is not Base64,
// bytes that are not such a graph or a graph of another type fail the read;
// the value then stays not loaded.
template <platform::SerialValue T>
    requires std::equality_comparable<T>
class SerializableSavableValue final : public BaseSavableValue<T> {
public:
    SerializableSavableValue(std::string_view preferenceKey, T defaultValue)
        : BaseSavableValue<T>(preferenceKey, std::move(defaultValue)) {}

protected:
    T LoadValue(const std::string& key) override {
        Log::Errored(NotFinished);
        const auto bytes = platform::Base64::Decode(platform::PlayerPrefs::GetString(key, ""));
        return platform::BinaryFormatter::Deserialize<T>(bytes);
    }

    void SaveValue(const std::string& key) override {
        Log::Errored(NotFinished);
        platform::PlayerPrefs::SetString(
            key, platform::Base64::Encode(platform::BinaryFormatter::Serialize(this->cachedValue)));
    }

private:
    static constexpr std::string_view NotFinished = "NE DODELANO";
};

}  // namespace framework
