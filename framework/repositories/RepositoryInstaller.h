#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "framework/preferences/BoolSavableValue.h"
#include "framework/preferences/EnumSavableValue.h"
#include "framework/preferences/FloatSavableValue.h"
#include "framework/preferences/IntSavableValue.h"
#include "framework/preferences/SerializableSavableValue.h"
#include "framework/preferences/StringSavableValue.h"
#include "framework/repositories/FileRepositoryManager.h"
#include "framework/storage/ISaveFile.h"

namespace framework {

// Builds file repositories and, as a convenience, savable preference values.
class RepositoryInstaller {
public:
    template <RepositoryEntity T>
        requires SaveEntity<T>
    static std::unique_ptr<IRepository<T>> File(std::string_view path,
                                                std::shared_ptr<ISaveFile> fileSaver) {
        return std::make_unique<FileRepositoryManager<T>>(path, std::move(fileSaver));
    }

    static std::unique_ptr<BoolSavableValue> Bool(std::string_view key, bool defaultValue) {
        return std::make_unique<BoolSavableValue>(key, defaultValue);
    }

    static std::unique_ptr<FloatSavableValue> Float(std::string_view key, float defaultValue) {
        return std::make_unique<FloatSavableValue>(key, defaultValue);
    }

    // An integer value, under the float builder's name; pass a float literal
    // (1.5f) for a float value, as a double matches neither overload better.
    static std::unique_ptr<IntSavableValue> Float(std::string_view key, int defaultValue) {
        return std::make_unique<IntSavableValue>(key, defaultValue);
    }

    static std::unique_ptr<StringSavableValue> String(std::string_view key,
                                                      std::string defaultValue) {
        return std::make_unique<StringSavableValue>(key, std::move(defaultValue));
    }

    template <platform::NamedEnum T>
    static std::unique_ptr<EnumSavableValue<T>> Enum(std::string_view key, T defaultValue) {
        return std::make_unique<EnumSavableValue<T>>(key, defaultValue);
    }

    template <platform::SerialValue T>
        requires std::equality_comparable<T>
    static std::unique_ptr<SerializableSavableValue<T>> Value(std::string_view key,
                                                              T defaultValue) {
        return std::make_unique<SerializableSavableValue<T>>(key, std::move(defaultValue));
    }
};

}  // namespace framework
