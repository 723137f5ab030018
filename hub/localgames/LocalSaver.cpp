#include "hub/localgames/LocalSaver.h"

#include <fmt/format.h>

#include "platform/engine/EngineLog.h"
#include "platform/engine/PlayerPrefs.h"

namespace hub {

namespace {

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool LooksLikeList(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsJsonSpace(text[at])) ++at;
    return at < text.size() && text[at] == '[';
}

void Warn(const std::string& line) {
    platform::EngineLogger::Default().Log(platform::LogType::Warning, line);
}

}  // namespace

void LocalSaver::SaveText(std::string_view key, const std::string& text) {
    platform::PlayerPrefs::SetString(key, text);
    platform::PlayerPrefs::Save();
}

void LocalSaver::SaveTextInBackground(std::string_view key, const std::string& text) {
    platform::PlayerPrefs::SetString(key, text);
    platform::PlayerPrefs::SaveInBackground();
}

void LocalSaver::DeleteList(std::string_view key) { platform::PlayerPrefs::DeleteKey(key); }

std::optional<LocalSaver::StoredArray> LocalSaver::LoadArray(std::string_view key) {
    if (!platform::PlayerPrefs::HasKey(key)) return std::nullopt;
    auto text = platform::PlayerPrefs::GetString(key);
    if (!LooksLikeList(text)) {
        DeleteList(key);
        Warn(fmt::format("Detected Old JSON version. Json is Clear! Key={}; Body={}", key, text));
        return std::nullopt;
    }
    auto array = nlohmann::ordered_json::parse(text, nullptr, false);
    if (array.is_discarded() || !array.is_array()) {
        DropBroken(key, text, "not a JSON array");
        return std::nullopt;
    }
    return StoredArray{std::move(text), std::move(array)};
}

// A list the app cannot read would otherwise fail every start; it is treated
// like an old format: dropped, with its text in the log.
void LocalSaver::DropBroken(std::string_view key, std::string_view text, std::string_view reason) {
    DeleteList(key);
    Warn(fmt::format("Detected broken JSON list. Json is Clear! Key={}; Error={}; Body={}", key,
                     reason, text));
}

}  // namespace hub
