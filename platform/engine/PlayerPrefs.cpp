#include "platform/engine/PlayerPrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"

namespace platform {

namespace {

using Value = std::variant<int, float, std::string>;
using json = nlohmann::json;

// JSON has no words for the non-finite floats, so they are kept as texts.
constexpr std::string_view NaNText = "NaN";
constexpr std::string_view InfinityText = "Infinity";
constexpr std::string_view NegativeInfinityText = "-Infinity";

struct Store {
    std::mutex mutex;
    std::filesystem::path folder;  // empty: the persistent data folder
    std::optional<std::filesystem::path> loadedFrom;
    std::map<std::string, Value, std::less<>> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

std::filesystem::path FileIn(const std::filesystem::path& folder) {
    return (folder.empty() ? Application::PersistentDataPath() : folder) / PlayerPrefs::FileName;
}

void Warn(const std::filesystem::path& file, std::string_view reason) {
    EngineLogger::Default().Log(
        LogType::Warning,
        fmt::format("[PlayerPrefs] Could not read {}: {}; its values are ignored.", file.string(),
                    reason));
}

json FloatToJson(float value) {
    if (std::isnan(value)) return std::string(NaNText);
    if (std::isinf(value))
        return std::string(value > 0 ? InfinityText : NegativeInfinityText);
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const json& value) {
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (!value.is_string()) return std::nullopt;
    const auto& text = value.get_ref<const std::string&>();
    if (text == NaNText) return std::numeric_limits<float>::quiet_NaN();
    if (text == InfinityText) return std::numeric_limits<float>::infinity();
    if (text == NegativeInfinityText) return -std::numeric_limits<float>::infinity();
    return std::nullopt;
}

std::optional<int> IntFromJson(const json& value) {
    constexpr auto max = std::numeric_limits<int>::max();
    constexpr auto min = std::numeric_limits<int>::min();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(max)) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= min && number <= max) return static_cast<int>(number);
    }
    return std::nullopt;
}

// Fills `values` from the document; returns how many entries did not fit.
std::size_t ReadDocument(const json& document, std::map<std::string, Value, std::less<>>& values) {
    std::size_t rejected = 0;
    const auto section = [&](const char* name, auto convert) {
        const auto found = document.find(name);
        if (found == document.end()) return;
        if (!found->is_object()) {
            ++rejected;
            return;
        }
        for (const auto& [key, value] : found->items()) {
            if (auto converted = convert(value))
                values.insert_or_assign(key, Value(std::move(*converted)));
            else
                ++rejected;
        }
    };
    section("ints", IntFromJson);
    section("floats", FloatFromJson);
    section("strings", [](const json& value) -> std::optional<std::string> {
        if (value.is_string()) return value.get<std::string>();
        return std::nullopt;
    });
    return rejected;
}

void LoadLocked(Store& store) {
    const auto file = FileIn(store.folder);
    store.values.clear();
    store.loadedFrom = file;

    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Warn(file, "the file cannot be opened");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto document = json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        Warn(file, "the file is not a JSON object");
        return;
    }
    if (const auto rejected = ReadDocument(document, store.values); rejected > 0)
        Warn(file, fmt::format("{} entries of an unexpected kind", rejected));
}

// Loads on first use; the caller holds the lock.
Store& Loaded() {
    auto& store = TheStore();
    if (!store.loadedFrom) LoadLocked(store);
    return store;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& values) {
    json ints = json::object();
    json floats = json::object();
    json strings = json::object();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int>(&value))
            ints[key] = *i;
        else if (const auto* f = std::get_if<float>(&value))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = std::get<std::string>(value);
    }
    const json document{{"ints", ints}, {"floats", floats}, {"strings", strings}};
    return document.dump(2, ' ', false, json::error_handler_t::replace);
}

[[noreturn]] void ThrowSaveError(const std::filesystem::path& file, std::string_view step) {
    throw IOException(fmt::format("Could not save the preferences to {} ({}): {}", file.string(),
                                  step, std::strerror(errno)));
}

// Temporary file beside the target, flushed to the device, then renamed over it.
void WriteAtomically(const std::filesystem::path& file, std::string_view content) {
    const auto folder = file.parent_path();
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    std::string temporary = (folder / (file.filename().string() + ".tmp-XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) ThrowSaveError(file, "create temporary file");
    const auto fail = [&](std::string_view step) {
        const int saved = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowSaveError(file, step);
    };
    for (std::size_t written = 0; written < content.size();) {
        const auto n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("write");
        }
        written += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) fail("flush");
    if (::close(fd) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowSaveError(file, "close");
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        errno = saved;
        ThrowSaveError(file, "rename");
    }
    // Makes the rename itself durable.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    const auto& values = Loaded().values;
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    if (const auto* value = std::get_if<T>(&found->second)) return *value;
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded().values.insert_or_assign(std::string(key), std::move(value));
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return Loaded().values.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto& values = Loaded().values;
    if (const auto found = values.find(key); found != values.end()) values.erase(found);
}

void PlayerPrefs::DeleteAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded().values.clear();
}

void PlayerPrefs::Save() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    auto& loaded = Loaded();
    WriteAtomically(*loaded.loadedFrom, Serialize(loaded.values));
}

void PlayerPrefs::SetStorageFolder(std::filesystem::path folder) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.folder = std::move(folder);
    LoadLocked(store);
}

std::filesystem::path PlayerPrefs::StorageFile() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return *Loaded().loadedFrom;
}

}  // namespace platform
