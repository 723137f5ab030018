#include "platform/engine/PlayerPrefs.h"

#include <unistd.h>

#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <sstream>
#include <thread>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineLog.h"
#include "platform/engine/InstalledStep.h"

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
    bool changed = false;  // since the last write
    bool failing = false;  // the last automatic write failed
    std::uint64_t nextSequence = 0;
};

// The values as they were when a write was asked for.
struct Snapshot {
    std::filesystem::path file;
    std::string text;
    std::uint64_t sequence = 0;
};

// The thread that writes the frames' snapshots, so a frame never waits on the disk.
struct Writer {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Snapshot> queue;
    bool busy = false;
    pid_t owner = 0;  // the process whose thread it is: a forked child starts its own
    // Held across a write, so writes from any thread reach the file one at a time.
    std::mutex fileMutex;
    std::uint64_t written = 0;  // the newest snapshot in the file
};

// Never destroyed: its thread may still be waiting on it while the process exits.
Writer& TheWriter() {
    static auto* writer = new Writer;
    return *writer;
}

void SaveAtExit();

Store& TheStore() {
    static Store& store = []() -> Store& {
        static Store instance;
        // Registered after the store exists, so it runs while the store is still there.
        std::atexit(SaveAtExit);
        return instance;
    }();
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
    store.changed = false;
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

// The caller holds the store's lock.
Snapshot TakeSnapshot(Store& store) {
    store.changed = false;
    return {*store.loadedFrom, Serialize(store.values), ++store.nextSequence};
}

// An older snapshot than the file's is not written: the file only moves forward.
void WriteSnapshot(const Snapshot& snapshot) {
    auto& writer = TheWriter();
    std::lock_guard lock(writer.fileMutex);
    if (snapshot.sequence <= writer.written) return;
    std::error_code error;
    std::filesystem::create_directories(snapshot.file.parent_path(), error);
    File::WriteAllBytesPrivately(snapshot.file,
                                 std::span(reinterpret_cast<const std::uint8_t*>(snapshot.text.data()),
                                           snapshot.text.size()));
    writer.written = snapshot.sequence;
}

void Succeeded() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.failing = false;
}

// The values stay to be written again; an automatic write's failure is logged
// once until a write succeeds again.
void Failed(const std::exception& e, bool automatic) {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    store.changed = true;
    if (!automatic) return;
    if (!store.failing)
        EngineLogger::Default().Log(LogType::Warning,
                                    fmt::format("[PlayerPrefs] Could not save: {}", e.what()));
    store.failing = true;
}

void Write(const Snapshot& snapshot, bool automatic) {
    try {
        WriteSnapshot(snapshot);
    } catch (const std::exception& e) {
        Failed(e, automatic);
        if (!automatic) throw;
        return;
    }
    Succeeded();
}

void WriterLoop() {
    auto& writer = TheWriter();
    std::unique_lock lock(writer.mutex);
    for (;;) {
        writer.wake.wait(lock, [&] { return !writer.queue.empty(); });
        auto snapshot = std::move(writer.queue.front());
        writer.queue.pop_front();
        writer.busy = true;
        lock.unlock();
        Write(snapshot, true);
        lock.lock();
        writer.busy = false;
        if (writer.queue.empty()) writer.idle.notify_all();
    }
}

// The caller holds the writer's lock. Writes a parent process had asked for are
// its own thread's to do.
void ForgetOtherProcess(Writer& writer) {
    if (writer.owner == ::getpid()) return;
    writer.queue.clear();
    writer.busy = false;
}

void WriteInBackground(Snapshot snapshot) {
    auto& writer = TheWriter();
    {
        std::lock_guard lock(writer.mutex);
        if (writer.owner != ::getpid()) {
            ForgetOtherProcess(writer);
            std::thread(WriterLoop).detach();
            writer.owner = ::getpid();
        }
        writer.queue.push_back(std::move(snapshot));
    }
    writer.wake.notify_one();
}

void WaitForWrites() {
    auto& writer = TheWriter();
    std::unique_lock lock(writer.mutex);
    ForgetOtherProcess(writer);
    writer.idle.wait(lock, [&] { return !writer.busy && writer.queue.empty(); });
}

// Writes a changed store once the writes already asked for are done; a failure
// is logged once until a write succeeds again.
void SaveChanged(bool createFolder) {
    WaitForWrites();
    auto& store = TheStore();
    std::optional<Snapshot> snapshot;
    {
        std::lock_guard lock(store.mutex);
        if (!store.changed || !store.loadedFrom) return;
        std::error_code error;
        if (!createFolder && !std::filesystem::is_directory(store.loadedFrom->parent_path(), error))
            return;
        snapshot = TakeSnapshot(store);
    }
    Write(*snapshot, true);
}

Snapshot SnapshotAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    return TakeSnapshot(Loaded());
}

// Hands what changed to the writer thread.
void SaveChangedInBackground() {
    auto& store = TheStore();
    std::optional<Snapshot> snapshot;
    {
        std::lock_guard lock(store.mutex);
        if (!store.changed || !store.loadedFrom) return;
        snapshot = TakeSnapshot(store);
    }
    WriteInBackground(std::move(*snapshot));
}

// Writes what changed during a frame once, at its end.
struct AutoSave {
    void Run() { SaveChangedInBackground(); }
};

InstalledStep<AutoSave>& AutoSaveStep() {
    static InstalledStep<AutoSave> step(FramePhase::PostLateUpdate, "PlayerPrefs.Save",
                                        &AutoSave::Run);
    return step;
}

void MarkChanged(Store& store) {
    store.changed = true;
    auto& engine = Engine::Instance();
    if (engine.IsMainThread())
        AutoSaveStep().Get();
    else
        engine.PostToMainThread([] { AutoSaveStep().Get(); });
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
    MarkChanged(store);
}

// A clean exit keeps what changed since the last write; the folder of a store
// that is gone by then (a removed temporary folder) is not made again.
void SaveAtExit() { SaveChanged(false); }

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
    if (const auto found = values.find(key); found != values.end()) {
        values.erase(found);
        MarkChanged(store);
    }
}

void PlayerPrefs::DeleteAll() {
    auto& store = TheStore();
    std::lock_guard lock(store.mutex);
    Loaded().values.clear();
    MarkChanged(store);
}

void PlayerPrefs::Save() { Write(SnapshotAll(), false); }

void PlayerPrefs::SaveInBackground() { WriteInBackground(SnapshotAll()); }

void PlayerPrefs::SaveIfChanged() { SaveChanged(true); }

void PlayerPrefs::Flush() { WaitForWrites(); }

void PlayerPrefs::SetStorageFolder(std::filesystem::path folder) {
    WaitForWrites();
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
